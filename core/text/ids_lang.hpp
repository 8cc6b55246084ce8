#pragma once
// Text identifiers of the lang subsystem. Keep each identifier unique and inside the range given in text.hpp.
#include "core/text/text.hpp"

namespace vorta::txt {
/// The built-in language's name in the language list.
inline constexpr TextId kLangPolishName = 66600;
/// The built-in language's sentence shown after a language change.
inline constexpr TextId kLangPolishInfo = 66601;
/// vorta lang list: a file left out of the list; %s the file, %s why.
inline constexpr TextId kLangLeftOut = 66602;
inline constexpr TextId kLangWhyEmpty = 66603;
inline constexpr TextId kLangWhyNotAFile = 66604;
inline constexpr TextId kLangWhyMissing = 66605;
inline constexpr TextId kLangWhyOutside = 66606;
inline constexpr TextId kLangWhyNotLoading = 66607;
inline constexpr TextId kLangWhyExportMissing = 66608;
inline constexpr TextId kLangWhyCodePage = 66609;
inline constexpr TextId kLangWhyBrokenCatalog = 66610;
inline constexpr TextId kLangWhyMismatch = 66611;
/// %s: the abbreviation asked for.
inline constexpr TextId kLangUnknown = 66613;
/// vorta lang check: %s the file, %s the identifier, %s the fault.
inline constexpr TextId kLangCheckFault = 66614;
/// %s the file.
inline constexpr TextId kLangCheckOk = 66615;
inline constexpr TextId kLangProblemMissing = 66616;
inline constexpr TextId kLangProblemPlaceholders = 66617;
/// %u the code page.
inline constexpr TextId kLangProblemCodePage = 66618;
inline constexpr TextId kLangProblemStored = 66619;
/// vorta lang set: %s the abbreviation.
inline constexpr TextId kLangChosen = 66621;
/// vorta lang missing: %d gaps.
inline constexpr TextId kLangMissingCount = 66622;
/// vorta --help: what "vorta lang" does.
inline constexpr TextId kLangSummary = 66623;
} // namespace vorta::txt
