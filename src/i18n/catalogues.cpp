#include "i18n/catalogues.h"

namespace hushwell {

const Catalogue& catalogue_for(Language language) {
    // Indexed by Language; the order here is the order of the enum.
    static constexpr const Catalogue* kCatalogues[kLanguageCount] = {
        &kEnglishCatalogue,          &kGermanCatalogue,           &kSpanishCatalogue,
        &kFrenchCatalogue,           &kPolishCatalogue,           &kPortugueseBrazilCatalogue,
        &kPortuguesePortugalCatalogue, &kRussianCatalogue,        &kUkrainianCatalogue,
        &kChineseSimplifiedCatalogue, &kChineseTraditionalCatalogue,
    };
    const auto index = static_cast<std::size_t>(language);
    return *kCatalogues[index < kLanguageCount ? index : 0];
}

}  // namespace hushwell
