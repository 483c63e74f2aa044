#include "text_fit_report.h"

#include <commctrl.h>

#include <cstdio>
#include <string_view>
#include <vector>

#include "win32/handles.h"
#include "win32/text_win32.h"

namespace hushwell::dialog_host {
namespace {

class Json {
public:
    Json& add(std::string_view name, long long value) {
        key(name);
        line_ += std::to_string(value);
        return *this;
    }
    Json& add(std::string_view name, std::string_view text) {
        key(name);
        quoted(text);
        return *this;
    }
    Json& add_raw(std::string_view name, std::string_view json) {
        key(name);
        line_ += json;
        return *this;
    }
    std::string finish() {
        line_.append("}\n");
        return line_;
    }

private:
    void key(std::string_view name) {
        if (line_.size() > 1) line_.append(", ");
        quoted(name);
        line_ += ": ";
    }
    void quoted(std::string_view text) {
        line_ += '"';
        for (const char c : text) {
            if (c == '"' || c == '\\') {
                line_ += '\\';
                line_ += c;
            } else if (static_cast<unsigned char>(c) < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
                line_ += escaped;
            } else {
                line_ += c;
            }
        }
        line_ += '"';
    }
    std::string line_ = "{";
};

struct Extent {
    int width = 0;
    int height = 0;
};

// DrawTextW's own measure. With DT_WORDBREAK the width is the room given, and a word longer
// than that widens the result, so both sides tell whether the text fits.
Extent measure(HWND control, std::wstring_view text, UINT format, int room) {
    win32::ScopedWindowDc dc(control);
    if (dc.get() == nullptr) return {};
    auto font = reinterpret_cast<HGDIOBJ>(::SendMessageW(control, WM_GETFONT, 0, 0));
    if (font == nullptr) font = ::GetStockObject(SYSTEM_FONT);
    win32::ScopedSelect select(dc.get(), font);
    RECT rect{0, 0, room, 0};
    ::DrawTextW(dc.get(), text.data(), static_cast<int>(text.size()), &rect, format | DT_CALCRECT);
    return {rect.right - rect.left, rect.bottom - rect.top};
}

std::wstring window_text(HWND window) {
    std::wstring text(static_cast<std::size_t>(::GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        ::GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

std::wstring class_of(HWND window) {
    wchar_t name[64] = {};
    const int length = ::GetClassNameW(window, name, static_cast<int>(std::size(name)));
    return std::wstring(name, length > 0 ? static_cast<std::size_t>(length) : 0);
}

// The link control shows its markup without the tags.
std::wstring without_tags(std::wstring_view markup) {
    std::wstring text;
    bool in_tag = false;
    for (const wchar_t c : markup) {
        if (c == L'<') in_tag = true;
        if (!in_tag) text.push_back(c);
        if (c == L'>') in_tag = false;
    }
    return text;
}

std::string pair_json(long width, long height) {
    char text[48];
    std::snprintf(text, sizeof text, "[%ld, %ld]", width, height);
    return text;
}

std::string extent_json(Extent e) {
    return pair_json(e.width, e.height);
}

std::string rect_json(const RECT& r) {
    return pair_json(r.right - r.left, r.bottom - r.top);
}

// The control's rectangle in its parent's client area, as the window itself places it.
RECT placed_rect(HWND control) {
    RECT rect{};
    ::GetWindowRect(control, &rect);
    ::MapWindowPoints(HWND_DESKTOP, ::GetParent(control), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

void add_combo_items(Json& line, HWND combo) {
    COMBOBOXINFO info{};
    info.cbSize = sizeof info;
    if (::GetComboBoxInfo(combo, &info)) {
        line.add_raw("item_rect", rect_json(info.rcItem));
        RECT list{};
        ::GetClientRect(info.hwndList, &list);
        line.add_raw("list_client", rect_json(list));
    }
    RECT dropped{};
    ::SendMessageW(combo, CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&dropped));
    line.add_raw("dropped_rect", rect_json(dropped));
    line.add("item_height", ::SendMessageW(combo, CB_GETITEMHEIGHT, 0, 0));
    const auto count = ::SendMessageW(combo, CB_GETCOUNT, 0, 0);
    std::string items = "[";
    for (LRESULT i = 0; i < count; ++i) {
        const auto length = ::SendMessageW(combo, CB_GETLBTEXTLEN, static_cast<WPARAM>(i), 0);
        if (length == CB_ERR) continue;
        std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
        ::SendMessageW(combo, CB_GETLBTEXT, static_cast<WPARAM>(i),
                       reinterpret_cast<LPARAM>(text.data()));
        text.resize(static_cast<std::size_t>(length));
        const Extent e = measure(combo, text, DT_SINGLELINE | DT_NOPREFIX, 0);
        items += (i > 0 ? ", " : "");
        items +=
            Json().add("text", win32::from_wide(text)).add_raw("line", extent_json(e)).finish();
        items.pop_back();  // the line feed
    }
    items.append("]");
    line.add_raw("items", items);
}

std::string control_line(HWND control) {
    const std::wstring kind = class_of(control);
    const auto style = static_cast<DWORD>(::GetWindowLongPtrW(control, GWL_STYLE));
    std::wstring text = window_text(control);
    const RECT rect = placed_rect(control);
    const int width = rect.right - rect.left;

    Json line;
    line.add("class", win32::from_wide(kind))
        .add("id", ::GetDlgCtrlID(control))
        .add("style", static_cast<long long>(style))
        .add_raw("rect", rect_json(rect));
    if (kind == L"ComboBox") {
        add_combo_items(line, control);
        return line.finish();
    }
    if (kind == WC_LINK) text = without_tags(text);
    line.add("text", win32::from_wide(text));
    // A static control draws with DrawTextW and word wrap; buttons take "&" as a mnemonic.
    const UINT prefix =
        (kind == L"Static" && (style & SS_NOPREFIX)) || kind == WC_LINK ? DT_NOPREFIX : 0;
    line.add_raw("wrap",
                 extent_json(measure(control, text, DT_WORDBREAK | DT_EXPANDTABS | prefix, width)));
    line.add_raw("line", extent_json(measure(control, text, DT_SINGLELINE | prefix, 0)));
    return line.finish();
}

int screen_dpi() {
    win32::ScopedWindowDc dc(nullptr);
    return dc.get() != nullptr ? ::GetDeviceCaps(dc.get(), LOGPIXELSY) : 0;
}

}  // namespace

std::string text_fit_report(HWND window) {
    std::string report = Json()
                             .add("dpi", screen_dpi())
                             .add("check_glyph", ::GetSystemMetrics(SM_CXMENUCHECK))
                             .add("scroll_bar", ::GetSystemMetrics(SM_CXVSCROLL))
                             .add("edge", ::GetSystemMetrics(SM_CXEDGE))
                             .finish();
    std::vector<HWND> controls;
    ::EnumChildWindows(
        window,
        [](HWND child, LPARAM param) -> BOOL {
            reinterpret_cast<std::vector<HWND>*>(param)->push_back(child);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&controls));
    for (const HWND control : controls) {
        // The list and the edit part of a combo box are measured with the combo box.
        if (class_of(::GetParent(control)) == L"ComboBox") continue;
        const std::wstring kind = class_of(control);
        if (kind == L"Edit" || kind == L"ComboLBox" || kind == L"ScrollBar") continue;
        report += control_line(control);
    }
    return report;
}

}  // namespace hushwell::dialog_host
