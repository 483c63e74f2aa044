#pragma once
// Looking up texts in the current interface language and filling their placeholders.

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "i18n/catalogues.h"

namespace hushwell {

using TemplateArgument = std::pair<std::string_view, std::string_view>;

// Replaces every "{name}" of an argument by its value in one pass over `text`: inserted text
// is never looked at again, so a value that holds a placeholder's name (a folder named
// "a{kind}") comes out as given. Unknown placeholders stay, there is no escaping; when a
// name is given twice, the first value counts.
std::string fill_template(std::string_view text, std::span<const TemplateArgument> arguments);
std::string fill_template(std::string_view text, std::initializer_list<TemplateArgument> arguments);

// The entry of the current language's catalogue (fixing the language on first use).
std::string_view message_text(MessageKey key);
std::string_view message_text(Language language, MessageKey key);

// A value quoted inside a message, cut to its first 64 characters with "…" after them, so
// that a huge faulty setting still gives a message a person can read. Control characters
// and bidirectional controls are shown as \u escapes (\u001b, \u202e): raw, they would
// recolour a terminal or reverse the rest of a line.
std::string quoted_excerpt(std::string_view value);

// message_text(key) with {app} filled by the product name of the same catalogue, then
// `arguments` in their order.
std::string format_message(MessageKey key, std::initializer_list<TemplateArgument> arguments = {});
std::string format_message(Language language, MessageKey key,
                           std::initializer_list<TemplateArgument> arguments = {});

}  // namespace hushwell
