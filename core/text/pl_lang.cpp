// Built-in Polish texts of the lang subsystem.
#include "core/text/ids_lang.hpp"
#include "core/text/tables.hpp"

namespace vorta::detail {

namespace {
// The kLangWhy texts give one reason for each refusing LanguageLoad value, and the kLangProblem
// texts one for each TextFault kind. kLangMissingCount has three "|"-separated plural forms, each
// with one %d. samePlaceholders lets each translated form match any of them, so a language may use
// fewer or more forms as long as each keeps one %d.
constexpr TextEntry kEntries[] = {
    {txt::kLangPolishName, "Polski (Polish)"},
    {txt::kLangPolishInfo, "Zmiany wersji językowej zostaną uzwględnione po ponownym uruchomieniu programu!"},
    {txt::kLangLeftOut, "%s: pominięty (%s)"},
    {txt::kLangWhyEmpty, "nie wybrano pliku"},
    {txt::kLangWhyNotAFile, "to nie jest zwykły plik"},
    {txt::kLangWhyMissing, "brak pliku"},
    {txt::kLangWhyOutside, "plik spoza folderu lang"},
    {txt::kLangWhyNotLoading, "plik nie ładuje się jako biblioteka"},
    {txt::kLangWhyExportMissing, "brak jednej z funkcji modułu"},
    {txt::kLangWhyCodePage, "nieznana strona kodowa"},
    {txt::kLangWhyBrokenCatalog, "uszkodzony katalog tekstów"},
    {txt::kLangWhyMismatch, "katalog tekstów niezgodny z funkcjami modułu"},
    {txt::kLangUnknown, "Nie ma modułu językowego \"%s\""},
    {txt::kLangCheckFault, "%s: %s: %s"},
    {txt::kLangCheckOk, "%s: w porządku"},
    {txt::kLangProblemMissing, "brak tłumaczenia"},
    {txt::kLangProblemPlaceholders, "wstawki inne niż w tekście polskim"},
    {txt::kLangProblemCodePage, "znak spoza strony kodowej %u"},
    {txt::kLangProblemStored, "tekst zapisywany w pliku ma znak spoza strony kodowej 1250"},
    {txt::kLangChosen, "Wybrano język %s."},
    {txt::kLangMissingCount, "%d brak|%d braki|%d braków"},
    {txt::kLangSummary,
     "Moduły językowe: lista, sprawdzenie tłumaczeń, braki w tłumaczeniu i wybór języka, w "
     "którym program uruchomi się następnym razem."},
};
} // namespace

// A span over the table above.
const std::span<const TextEntry> kPolish_lang{kEntries};

} // namespace vorta::detail
