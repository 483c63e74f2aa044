#pragma once
// The built-in message catalogues: one immutable table of texts per interface language.

#include <array>
#include <string_view>

#include "i18n/language.h"
#include "i18n/message_key.h"

namespace hushwell {

using Catalogue = std::array<std::string_view, kMessageCount>;

extern const Catalogue kEnglishCatalogue;
extern const Catalogue kGermanCatalogue;
extern const Catalogue kSpanishCatalogue;
extern const Catalogue kFrenchCatalogue;
extern const Catalogue kPolishCatalogue;
extern const Catalogue kPortugueseBrazilCatalogue;
extern const Catalogue kPortuguesePortugalCatalogue;
extern const Catalogue kRussianCatalogue;
extern const Catalogue kUkrainianCatalogue;
extern const Catalogue kChineseSimplifiedCatalogue;
extern const Catalogue kChineseTraditionalCatalogue;

// The catalogue of a fixed language, for code that keeps the language it was built for.
const Catalogue& catalogue_for(Language language);

}  // namespace hushwell
