#pragma once
// Menus, buttons and check boxes take "&" as the marker of a mnemonic; a text shown there
// as it is has each "&" doubled.

#include <string>
#include <string_view>

namespace hushwell {

inline std::string double_ampersands(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        out.push_back(c);
        if (c == '&') out.push_back('&');
    }
    return out;
}

}  // namespace hushwell
