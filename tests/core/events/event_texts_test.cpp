/*
 * Checks that describeEvent turns an event's kind, detail and user number into a description and a
 * details text. A large table covers the single rules, and a sweep over all 256 kinds and 256
 * details checks that no description is blank and no details text keeps stray separators. Further
 * tests cover names from EventNames and the alarm lookup, switching languages through
 * setTextSource, and the lookups eventText, eventTextId and eventKindNameId.
 */
#include <gtest/gtest.h>

#include "core/events/event_texts.hpp"
#include "core/text/ids_events.hpp"

using namespace vorta;

namespace {
// One expected result; user is the third argument of describeEvent and shows in the texts of some
// kinds (kind 101 detail 5 prints 41).
struct TextCase {
    int kind, detail, user;
    const char* description;
    const char* details;
};

// Used twice: as the suffix of some denial details and as the name of kind 6.
const char* const kSchedule = "Próba otwarcia niezgodna z harmonogramem dostępu";
} // namespace

TEST(EventTexts, DescriptionAndDetailsOfEveryRule) {
    // The details join this text after a comma and a space.
    const std::string outOfSchedule = std::string(", ") + kSchedule;
    // Descriptions keep their trailing spaces, so expected strings must match them exactly. Kinds
    // with no text are expected as the "unknown" text with the decimal code, for example 0xC0 as
    // 192.
    const TextCase cases[] = {
        // Discontinuity
        {0, 0x12, 0, "!!! NIECIĄGŁOŚĆ ZDARZEŃ !!!", ""},
        {170, 0, 0, "!!! NIECIĄGŁOŚĆ ZDARZEŃ !!!", ""},
        // Access granted / resigned / without door control, and the passage details
        {1, 0x00, 42, "Wejście uprawnione ", "A"},
        {0xC1, 0x00, 42, "Wejście uprawnione ", "pastylka A"},
        {1, 0x02, 42, "Przejście uprawnione", "wejście nr 2"},
        {1, 0x82, 42, "Wyjście uprawnione ", "wejście nr 2"},
        {1, 0x06, 42, "Wejście uprawnione ", "Odblokowanie przejścia"},
        {1, 0x17, 42, "Wejście uprawnione ", "terminal A karta, przy otwartych drzwiach "},
        {0xC1, 0x87, 42, "Wyjście uprawnione ", "c. Dallas B"},
        {1, 0x08, 42, "Wejście uprawnione ", "terminal A kod"},
        {1, 0x29, 42, "Wejście uprawnione ", "terminal A karta + kod, Anti passback"},
        {0xC1, 0x49, 42, "Wejście uprawnione ", "---, służbowe"},
        {1, 0x6A, 42, "Wejście uprawnione ", ""},
        {1, 0x0C, 42, "Wejście uprawnione ", "-"},
        {2, 0x01, 42, "Rezygnacja z przejścia", "wejście nr 1"},
        {2, 0x80, 42, "Rezygnacja z wyjścia ", "B"},
        {26, 0x03, 42, "Przejście uprawnione bez kontroli stanu drzwi", "wejście nr 3"},
        {26, 0x17, 42, "Wejście uprawnione bez kontroli stanu drzwi", "terminal A karta"},
        {37, 0x11, 42, "Odmowa dostępu z powodu przekroczenia limitu wejść",
         "wejście nr 1, przy otwartych drzwiach "},
        // Denials
        {12, 0x68, 42, "Odmowa dostępu - wejście.  ", "A, Przejście zablokowane"},
        {12, 0x71, 42, "Odmowa dostępu - wejście.  ", "Wejście 1, Przejście zablokowane"},
        {12, 0x37, 42, "Odmowa dostępu - wejście.  ",
         "terminal A kod, Anti passback, przy otwartych drzwiach "},
        {12, 0xC6, 42, "Odmowa dostępu - wyjście.  ", "terminal B karta, śluza"},
        {0xCC, 0x06, 42, "Odmowa dostępu - wejście.  ", ""},
        {27, 0x37, 42, "Odmowa dostępu - wejście. Bez kontroli stanu drzwi", "terminal A kod"},
        {0xDB, 0x30, 42, "Odmowa dostępu - wejście. Bez kontroli stanu drzwi",
         "pastylka A, Anti passback, przy otwartych drzwiach "},
        {140, 0x05, 42, "Odmowa dostępu - wejście.  ", "terminal A karta + kod, Wejście 5"},
        {140, 0xE0, 42, "Odmowa dostępu - wyjście.  ", "pastylka B, Przejście zablokowane"},
        {155, 0xC0, 42, "Odmowa dostępu - wyjście. Bez kontroli stanu drzwi", "pastylka B, śluza"},
        {13, 0x01, 0, "Odmowa dostępu - wejście. Anty-Skaner", "A"},
        {13, 0x80, 0, "Odmowa dostępu - wyjście. Było 5 prób użycia nieznanego identyfikatora", "B"},
        {0xCD, 0x00, 0, "Odmowa dostępu - wejście. Było 5 prób użycia nieznanego identyfikatora",
         "pastylka A"},
        // Tamper and reader
        {14, 0x00, 0, "Brak głowicy", "A"},
        {14, 0x81, 0, "Brak głowicy", "terminal B"},
        {14, 0x40, 0, "Wykryto głowicę", "A"},
        {14, 0x02, 0, "Sabotaż urządzenia", "moduł"},
        {14, 0x42, 0, "Koniec sabotażu", "moduł"},
        {14, 0x03, 0, "Sabotaż modułu (kod 3)", ""},
        // Buffer, door modes, restart
        {17, 0x00, 0, "Informacja o stanie bufora zdarzeń", "bufor pełen w 50%"},
        {17, 0x10, 0, "Informacja o stanie bufora zdarzeń", ""},
        {18, 0x00, 0, "Włączenie odblokowania przejścia", ""},
        {18, 0x41, 0, "Wyłączenie odblokowania przejścia", "Wejście 1"},
        {18, 0x07, 42, "Włączenie odblokowania przejścia", "terminal A"},
        {18, 0x21, 5, "Włączenie odblokowania przejścia", "Anti passback"},
        {18, 0x01, 0xFFFF, "Włączenie odblokowania przejścia", "Wejście 1"},
        {20, 0x88, 42, "Włączenie zablokowania przejścia", "program"},
        {20, 0x26, 42, "Włączenie zablokowania przejścia", "parametr czasowy"},
        {20, 0x82, 42, "Włączenie zablokowania przejścia", "B"},
        {19, 0x00, 0, "Restart modułu", ""},
        {19, 0x01, 0, "Polecenie restartu modułu", "program"},
        // Users, service mode, clock, keypad
        {21, 0x00, 7, "Dane użytkowników (kod 0)", "Terminal"},
        {21, 0x01, 7, "Dodanie użytkownika", "Terminal"},
        {21, 0x13, 7, "Modyfikacja parametrów użytkownika", "program"},
        {21, 0x05, 7, "Zmiana kodu użytkownika przy asyście administratora", "Terminal"},
        {21, 0x08, 7, "Zmiana ID użytkownika", "Terminal"},
        {21, 0x09, 7, "Dane użytkowników (kod 9)", "Terminal"},
        {21, 57, 7, "Dane użytkowników (kod 57)", "program"},
        {23, 0x01, 7, "Wyłączenie trybu serwisowego", ""},
        {24, 0, 0, "Ustawienie nowego czasu ", ""},
        {24, 2, 0, "Polecenie ustawienia nowego czasu", "program"},
        {24, 3, 0, "???", "Terminal"},
        {24, 4, 0, "Zegar (kod 4)", ""},
        {24, 51, 0, "Zegar (kod 51)", ""},
        {25, 0x11, 0, "Brak manipulatora/klawiatury", "B"},
        {25, 0x20, 0, "Wykryto manipulator/klawiaturę", "A"},
        {25, 0x30, 0, "Stan terminala (kod 48)", "A"},
        {25, 234, 0, "Stan terminala (kod 234)", "A"},
        {25, 237, 0, "Stan terminala (kod 237)", "B"},
        {29, 0x40, 0, "Koniec sabotażu manipulatora/klawiatury", "A"},
        {29, 0x80, 0, "Sabotaż manipulatora/klawiatury", "B"},
        // Inputs, supply, summer time, terminal
        {28, 2, 0, "Skasowanie flagi Anti Passback", ""},
        {30, 2, 0, "Pożar - odblokowanie przejścia", "wejście nr 2"},
        {31, 9, 0, "Alarm - zablokowanie przejścia", ""},
        {32, 5, 0, "Sygnał dzwonka", "wejście nr 5"},
        {33, 0x40, 0, "Przywrócono zasilanie AC", ""},
        {34, 0x00, 0, "Rozładowany akumulator", ""},
        {35, 0x01, 0, "Zmiana czasu z zimowego na letni", ""},
        {36, 0x00, 0, "Odblokowanie terminala", "Koniec funkcji Antyskaner"},
        // Slot 0 as it is (kind 3 with its button number), kinds without texts shown with their code
        {3, 2, 0, "Otwarcie drzwi przy pomocy przycisku nr 2", ""},
        {5, 0, 0, " Wejście siłowe", ""},
        {0xC8, 0, 0, "Zamknięcie długo otwartych drzwi", ""},
        {15, 0, 0, "Brak głowicy", ""},
        {22, 0, 0, "Zmiana konfiguracji modułu", ""},
        {4, 0, 0, "Nieznane zdarzenie (kod 4)", ""},
        {0xC0, 0, 0, "Nieznane zdarzenie (kod 192)", ""},
        {38, 0, 0, "Nieznane zdarzenie (kod 38)", ""},
        {255, 0, 0, "Nieznane zdarzenie (kod 255)", ""},
        // Program events
        {101, 0, 0, "Otwarcie pliku konfiguracyjnego", "program"},
        {101, 1, 0, "Zamknięcie pliku konfiguracyjnego", "program"},
        {101, 2, 0, "Odczyt danych", "program"},
        {101, 3, 0, "Zapis danych", "program"},
        {101, 4, 0, "Zmieniono identyfikator systemu", "program"},
        {101, 105, 0, "Obsłużenie alarmu", "program"},
        {101, 5, 41, "Nadpisane w pamięci modułu nieodczytane zdarzenia: 41", "program"},
        {101, 50, 0, "Zdarzenie programu (kod 50)", "program"},
    };
    // The message gives kind and detail in decimal, to find the failing row in the table.
    for (const auto& c : cases) {
        const EventTexts t = describeEvent(c.kind, c.detail, c.user);
        EXPECT_EQ(t.description, c.description) << "kind " << c.kind << " detail " << c.detail;
        EXPECT_EQ(t.details, c.details) << "kind " << c.kind << " detail " << c.detail;
    }
    // These two are kept out of the table because their expected text is built from kSchedule.
    EXPECT_EQ(describeEvent(12, 0x0E, 1).details, "terminal A karta" + outOfSchedule);
    EXPECT_EQ(describeEvent(140, 0x88, 1).details, "B" + outOfSchedule);
}

// Covers all 65,536 pairs. ASSERT ends at the first bad pair so that one broken rule does not
// flood the output.
TEST(EventTexts, EveryKindAndDetailIsNamedAndNoPartIsEmpty) {
    for (int kind = 0; kind <= 255; ++kind)
        for (int detail = 0; detail <= 255; ++detail) {
            const EventTexts t = describeEvent(kind, detail, 42);
            // find_first_not_of(' ') finds nothing only for text that is empty or all spaces. A
            // trailing space is allowed, a blank description is not.
            ASSERT_NE(t.description.find_first_not_of(' '), std::string::npos)
                << "kind " << kind << " detail " << detail;
            // Such pairs are what joining an empty part with its separator would leave behind.
            for (const char* stray : {", .", ", ,", ". ,"})
                ASSERT_EQ(t.details.find(stray), std::string::npos)
                    << "kind " << kind << " detail " << detail << ": " << t.details;
            ASSERT_FALSE(t.details.starts_with(", ") || t.details.starts_with(". ") ||
                         t.details.ends_with(", "))
                << "kind " << kind << " detail " << detail << ": " << t.details;
        }
}

TEST(EventTexts, NamesComeFromTheConfigurationAndTheAlarmWindow) {
    EventNames names;
    names.infoInputs = {"Brama", "Szlaban", "Okno", "Rolety"};
    // Returns a name only for row 5; every other row gets empty text.
    names.alarmName = [](int row) { return row == 5 ? std::string("Sabotaż modułu") : std::string(); };
    // Detail 0x1B picks entry 3 of infoInputs, which the details also show; detail 0 picks entry
    // 0.
    EXPECT_EQ(describeEvent(16, 0x1B, 0, names), (EventTexts{"Rolety", "wejście informacyjne  3"}));
    EXPECT_EQ(describeEvent(16, 0x00, 0, names).description, "Brama");
    EXPECT_EQ(describeEvent(16, 0x00, 0).description, "Uaktywnienie wejścia informacyjnego (kod 0)")
        << "no name given: the kind's name and the code";
    // Detail 105 puts the alarm name for row 5 into the details. For 106 no name comes back, and
    // the details stay "program".
    EXPECT_EQ(describeEvent(101, 105, 0, names), (EventTexts{"Obsłużenie alarmu", "Sabotaż modułu"}));
    EXPECT_EQ(describeEvent(101, 106, 0, names).details, "program");
}

TEST(EventTexts, TextsFollowTheChosenLanguage) {
    static constexpr TextEntry kEnglish[] = {{txt::kEvGranted, "Access granted - %s %s"},
                                             {txt::kEvEntryWord, "Entry"},
                                             {txt::kEvIButton, "iButton %s"}};
    TableTextSource english(kEnglish);
    // setTextSource returns the source in use, which is restored at the end so later tests see the
    // default texts. EXPECT does not end the test, so the restore still runs. The table is static,
    // so it outlives every use of the source.
    const TextSource* previous = setTextSource(&english);
    // The first %s becomes the entry word and the second is empty, which leaves the trailing
    // space.
    EXPECT_EQ(describeEvent(0xC1, 0x00, 1), (EventTexts{"Access granted - Entry ", "iButton A"}));
    setTextSource(previous);
}

TEST(EventTexts, KindTextsAndNames) {
    // eventText gives the raw text, which may still hold %s. Kinds without text give an empty
    // string, and eventTextId gives 0.
    EXPECT_EQ(eventText(1, 3), "przy otwartych drzwiach");
    EXPECT_EQ(eventText(14, 1), "");
    EXPECT_EQ(eventText(25, 0), "%s");
    EXPECT_EQ(eventTextId(4, 0), 0u);
    EXPECT_EQ(eventTextId(38, 0), 0u);
    EXPECT_EQ(tr(eventKindNameId(1)), " Przejście uprawnione");
    EXPECT_EQ(tr(eventKindNameId(6)), kSchedule);
    EXPECT_EQ(tr(eventKindNameId(34)), "Stan akumulatora");
    // These kinds have no kind name id, so eventKindNameId gives 0.
    for (const int k : {4, 26, 27, 28, 29, 30, 31, 35, 101})
        EXPECT_EQ(eventKindNameId(k), 0u) << k;
}
