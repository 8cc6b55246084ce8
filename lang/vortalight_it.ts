<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="pl">
    <context>
        <name>module</name>
        <message id="langSKROT">
            <source>PL</source>
            <translation>IT</translation>
        </message>
        <message id="langNAZWA">
            <source>Polski (Polish)</source>
            <translation>Italian</translation>
        </message>
        <message id="infoMSG">
            <source>Zmiany wersji językowej zostaną uzwględnione po ponownym uruchomieniu programu!</source>
            <translation>Language version change will be apply after program restart!</translation>
        </message>
        <message id="codePage">
            <source>1250</source>
            <translation>1252</translation>
        </message>
    </context>
    <context>
        <name>app</name>
        <message id="kAlreadyRunning">
            <source>Program &quot;%s&quot; jest już uruchomiony!</source>
            <extracomment>Program &quot;%s&quot; is already running!</extracomment>
            <translation>Il programma &quot;%s&quot; è già in esecuzione!</translation>
        </message>
        <message id="kMenuFile">
            <source>Plik</source>
            <extracomment>File</extracomment>
            <translation>File</translation>
        </message>
        <message id="kNew">
            <source>Nowy</source>
            <extracomment>New</extracomment>
            <translation>Nuovo</translation>
        </message>
        <message id="kOpen">
            <source>Otwórz</source>
            <extracomment>Open</extracomment>
            <translation>Apri</translation>
        </message>
        <message id="kSave">
            <source>Zapisz</source>
            <extracomment>Save</extracomment>
            <translation>Salva</translation>
        </message>
        <message id="kSaveAs">
            <source>Zapisz jako...</source>
            <extracomment>Save as...</extracomment>
            <translation>Salva con nome...</translation>
        </message>
        <message id="kProgramAccess">
            <source>Dostęp do programu</source>
            <extracomment>Program access</extracomment>
            <translation>Accesso al programma</translation>
        </message>
        <message id="kChangePassword">
            <source>Zmiana hasła</source>
            <extracomment>Change password</extracomment>
            <translation>Cambia password</translation>
        </message>
        <message id="kProgramUsers">
            <source>Użytkownicy programu</source>
            <extracomment>Program users</extracomment>
            <translation>Utenti del programma</translation>
        </message>
        <message id="kDataKey">
            <source>Klucz kodowania danych</source>
            <extracomment>Data encoding key</extracomment>
            <translation>Chiave di cifratura dei dati</translation>
        </message>
        <message id="kClose">
            <source>Zamknij</source>
            <extracomment>Close</extracomment>
            <translation>Chiudi</translation>
        </message>
        <message id="kExit">
            <source>Wyjście</source>
            <extracomment>Exit</extracomment>
            <translation>Esci</translation>
        </message>
        <message id="kMenuModules">
            <source>Moduły</source>
            <extracomment>Modules</extracomment>
            <translation>Moduli</translation>
        </message>
        <message id="kModulesList">
            <source>Lista modułów</source>
            <extracomment>Modules list</extracomment>
            <translation>Elenco moduli</translation>
        </message>
        <message id="kMenuUsers">
            <source>Użytkownicy</source>
            <extracomment>Users</extracomment>
            <translation>Utenti</translation>
        </message>
        <message id="kUsersList">
            <source>Lista użytkowników</source>
            <extracomment>Users list</extracomment>
            <translation>Elenco utenti</translation>
        </message>
        <message id="kMenuEvents">
            <source>Zdarzenia</source>
            <extracomment>Events</extracomment>
            <translation>Eventi</translation>
        </message>
        <message id="kEventsList">
            <source>Lista zdarzeń</source>
            <extracomment>Events list</extracomment>
            <translation>Elenco eventi</translation>
        </message>
        <message id="kMenuSettings">
            <source>Ustawienia</source>
            <extracomment>Settings</extracomment>
            <translation>Impostazioni</translation>
        </message>
        <message id="kSystemSettings">
            <source>Ustawienia systemu</source>
            <extracomment>System settings</extracomment>
            <translation>Impostazioni di sistema</translation>
        </message>
        <message id="kSchedules">
            <source>Harmonogramy</source>
            <extracomment>Schedules</extracomment>
            <translation>Programmi orari</translation>
        </message>
        <message id="kReadAll">
            <source>Odczyt</source>
            <extracomment>Read</extracomment>
            <translation>Lettura</translation>
        </message>
        <message id="kWriteAll">
            <source>Zapis</source>
            <extracomment>Save</extracomment>
            <translation>Scrittura</translation>
        </message>
        <message id="kMenuOther">
            <source>Inne</source>
            <extracomment>Other</extracomment>
            <translation>Altro</translation>
        </message>
        <message id="kSetTimeAll">
            <source>Ustawić czas we wszystkich modułach</source>
            <extracomment>Set time in all modules</extracomment>
            <translation>Imposta l'ora in tutti i moduli</translation>
        </message>
        <message id="kSitePlans">
            <source>Mapy</source>
            <extracomment>Site plans</extracomment>
            <translation>Mappe</translation>
        </message>
        <message id="kPresenceReport">
            <source>Raport obecności</source>
            <extracomment>Presence report</extracomment>
            <translation>Rapporto presenze</translation>
        </message>
        <message id="kPresenceControl">
            <source>Kontrola obecności</source>
            <extracomment>Presence control</extracomment>
            <translation>Controllo presenze</translation>
        </message>
        <message id="kMenuHelp">
            <source>Pomoc</source>
            <extracomment>Help</extracomment>
            <translation>Aiuto</translation>
        </message>
        <message id="kHelp">
            <source>Pomoc</source>
            <extracomment>Help</extracomment>
            <translation>Aiuto</translation>
        </message>
        <message id="kAbout">
            <source>O programie</source>
            <extracomment>About...</extracomment>
            <translation>Informazioni</translation>
        </message>
        <message id="kLicence">
            <source>Licencja...</source>
            <extracomment>License...</extracomment>
            <translation>Licenza...</translation>
        </message>
        <message id="kLicenceTitle">
            <source>Licencja</source>
            <extracomment>Licence</extracomment>
            <translation>Licenza</translation>
        </message>
        <message id="kDocumentMissing">
            <source>Nie można otworzyć pliku %s. Dokumenty programu są instalowane razem z nim.</source>
            <extracomment>Cannot open the file %s. The program's documents are installed together with it.</extracomment>
            <translation>Impossibile aprire il file %s. I documenti del programma vengono installati insieme ad esso.</translation>
        </message>
        <message id="kNotAvailableYet">
            <source>Ta funkcja nie jest jeszcze dostępna w tej wersji programu.</source>
            <extracomment>This function is not available yet in this version of the program.</extracomment>
            <translation>Questa funzione non è ancora disponibile in questa versione del programma.</translation>
        </message>
        <message id="kShowIdentifier">
            <source>Pokaż</source>
            <extracomment>Show</extracomment>
            <translation>Mostra</translation>
        </message>
        <message id="kHintSave">
            <source>Zapis danych do pliku konfiguracyjnego</source>
            <extracomment>Save data to configuration file</extracomment>
            <translation>Salvataggio dei dati nel file di configurazione</translation>
        </message>
        <message id="kHintModules">
            <source>Struktura konfiguracji</source>
            <extracomment>Configuration structure</extracomment>
            <translation>Struttura della configurazione</translation>
        </message>
        <message id="kHintUsers">
            <source>Lista użytkowników i grupy</source>
            <extracomment>Groups and user lists</extracomment>
            <translation>Elenco utenti e gruppi</translation>
        </message>
        <message id="kHintEvents">
            <source>Lista zdarzeń</source>
            <extracomment>Events list</extracomment>
            <translation>Elenco eventi</translation>
        </message>
        <message id="kHintPort">
            <source>Włączenie/wyłączenie portu RS</source>
            <extracomment>Enable/disable RS port</extracomment>
            <translation>Attivazione/disattivazione della porta RS</translation>
        </message>
        <message id="kHintStatusPath">
            <source>Położenie pliku konfiguracyjengo</source>
            <extracomment>Location of configuration file</extracomment>
            <translation>Posizione del file di configurazione</translation>
        </message>
        <message id="kHintRx">
            <source>Sygnalizacja poprawnej komunikacji z urządzeniem</source>
            <extracomment>Indication of proper communication with device</extracomment>
            <translation>Segnalazione della corretta comunicazione con il dispositivo</translation>
        </message>
        <message id="kHintSchedules">
            <source>Harmonogramy dostępu użytkowników</source>
            <extracomment>Users access schedules</extracomment>
            <translation>Programmi orari di accesso degli utenti</translation>
        </message>
        <message id="kHintWriteAll">
            <source>Zapis wszystkich danych</source>
            <extracomment>All data saving</extracomment>
            <translation>Scrittura di tutti i dati</translation>
        </message>
        <message id="kHintReadAll">
            <source>Odczyt wszystkich danych</source>
            <extracomment>All data readout</extracomment>
            <translation>Lettura di tutti i dati</translation>
        </message>
        <message id="kAskReadAll">
            <source>Czy odczytać dane ze wszystkich modułów?</source>
            <extracomment>Read data from all of the modules?</extracomment>
            <translation>Leggere i dati da tutti i moduli?</translation>
        </message>
        <message id="kAskNotSynchronised">
            <source>Dane systemu nie są synchronizowane!Zapis z włączoną funkcją &quot;Zapisz tylko zmiany&quot; jest niemożliwyCzy zapisać wszystkie dane do modułu?</source>
            <extracomment>The system data are not synchronised!
Saving with &quot;Save only changes&quot; switched on is impossible
Write all data to the module?</extracomment>
            <translation>I dati del sistema non sono sincronizzati!
La scrittura con la funzione &quot;Scrivi solo le modifiche&quot; attiva è impossibile
Scrivere tutti i dati nel modulo?</translation>
        </message>
        <message id="kAskWriteAll">
            <source>Czy zapisać dane do wszystkich modułów?</source>
            <extracomment>Save data to all modules?</extracomment>
            <translation>Scrivere i dati in tutti i moduli?</translation>
        </message>
        <message id="kSetTimeTitle">
            <source>Polecenie ustawienia nowego czasu</source>
            <extracomment>New time command</extracomment>
            <translation>Comando di impostazione dell'ora</translation>
        </message>
        <message id="kAboutText">
            <source> Konfigurator modułów kontrolera przejścia</source>
            <extracomment> Access controller module configurator</extracomment>
            <translation> Configuratore dei moduli di controllo varco</translation>
        </message>
        <message id="kVersionLabel">
            <source>Wersja </source>
            <extracomment>Version </extracomment>
            <translation>Versione </translation>
        </message>
        <message id="kUnsupportedFirmware">
            <source>Ten program nie obsługuje tych modułów.Musisz zainstalować nowszą wersję!</source>
            <extracomment>This program does not support these modules.
You must install a newer version!</extracomment>
            <translation>Questo programma non supporta questi moduli.
È necessario installare una versione più recente!</translation>
        </message>
        <message id="kOldFirmware">
            <source>Zaktualizuj oprogramowanie modułów do wersji %s lub nowszej!</source>
            <extracomment>Update controllers firmware version to %s or newer!</extracomment>
            <translation>Aggiornare il firmware dei moduli alla versione %s o successiva!</translation>
        </message>
        <message id="kFileFilter">
            <source>Plik konfiguracyjny (*.kkd)</source>
            <extracomment>Configuration file (*.kkd)</extracomment>
            <translation>File di configurazione (*.kkd)</translation>
        </message>
        <message id="kSaveFilter">
            <source>Zapis pliku konfiguracyjnego (*.kkd)</source>
            <extracomment>Save configuration file (*.kkd)</extracomment>
            <translation>Salvataggio del file di configurazione (*.kkd)</translation>
        </message>
        <message id="kSaveAsTitle">
            <source>Zapis nowego pliku konfiguracyjnego</source>
            <extracomment>Save new configuration file</extracomment>
            <translation>Salvataggio di un nuovo file di configurazione</translation>
        </message>
        <message id="kFileVersion">
            <source>Program nie obsługuje tej wersji plików!</source>
            <extracomment>File version incompatible with softwere version!</extracomment>
            <translation>Il programma non supporta questa versione del file!</translation>
        </message>
        <message id="kFileInvalid">
            <source>Niepoprawny plik konfiguracyjny %s</source>
            <extracomment>Incorrect configuration file %s</extracomment>
            <translation>File di configurazione non valido %s</translation>
        </message>
        <message id="kAskOverwrite">
            <source>Ten plik (%s) już istnieje.Czy nadpisać ten plik?</source>
            <extracomment>This file (%s) already exists.
Overwrite this file?</extracomment>
            <translation>Il file (%s) esiste già.
Sovrascrivere il file?</translation>
        </message>
        <message id="kAskSaveChanges">
            <source>Dane do pliku konfiguracyjnego nie zostały zapisaneCzy zapisać dane do pliku?</source>
            <extracomment>The data have not been saved to the configuration file
Save the data to the file?</extracomment>
            <translation>I dati non sono stati salvati nel file di configurazione
Salvare i dati nel file?</translation>
        </message>
        <message id="kAskQuit">
            <source>Czy zakończyć działanie programu?</source>
            <extracomment>Are you sure to quit the program ?</extracomment>
            <translation>Uscire dal programma?</translation>
        </message>
        <message id="kAskQuitNotUploaded">
            <source>Dane nie zostały zapisane do modułów.Czy zakończyć działanie programu?</source>
            <extracomment>The data have not been written to the modules.
Exit the program?</extracomment>
            <translation>I dati non sono stati scritti nei moduli.
Uscire dal programma?</translation>
        </message>
        <message id="kCancel">
            <source>Anuluj</source>
            <extracomment>Cancel</extracomment>
            <translation>Annulla</translation>
        </message>
        <message id="kLogin">
            <source>Login</source>
            <extracomment>Login</extracomment>
            <translation>Login</translation>
        </message>
        <message id="kPassword">
            <source>Hasło</source>
            <extracomment>Password</extracomment>
            <translation>Password</translation>
        </message>
        <message id="kProgramPassword">
            <source>Hasło programu</source>
            <extracomment>Program password</extracomment>
            <translation>Password del programma</translation>
        </message>
        <message id="kEnterProgramPassword">
            <source>Wprowadź hasło programu</source>
            <extracomment>Enter program password</extracomment>
            <translation>Inserire la password del programma</translation>
        </message>
        <message id="kFileKeyTitle">
            <source>Ten plik posiada inny klucz kodowania danych</source>
            <extracomment>This file has different data encoding key</extracomment>
            <translation>Questo file ha un'altra chiave di cifratura dei dati</translation>
        </message>
        <message id="kCode">
            <source>Kod</source>
            <extracomment>Code</extracomment>
            <translation>Codice</translation>
        </message>
        <message id="kUserPasswordChange">
            <source>Zmiana hasła użytkownika</source>
            <extracomment>User password change</extracomment>
            <translation>Cambio password dell'utente</translation>
        </message>
        <message id="kNewPassword">
            <source>Nowe hasło</source>
            <extracomment>New password</extracomment>
            <translation>Nuova password</translation>
        </message>
        <message id="kRepeatPassword">
            <source>Powtórz hasło</source>
            <extracomment>Repeat password</extracomment>
            <translation>Ripetere la password</translation>
        </message>
        <message id="kKeyChange">
            <source>Zmiana klucza kodowania danych</source>
            <extracomment>Data encoding key change</extracomment>
            <translation>Cambio della chiave di cifratura dei dati</translation>
        </message>
        <message id="kIncorrectPassword">
            <source>Niepoprawne hasło programu</source>
            <extracomment>Incorrect program password</extracomment>
            <translation>Password del programma errata</translation>
        </message>
        <message id="kPasswordTooShort">
            <source>Hasło musi posiadać min 5 znaków</source>
            <extracomment>Password must consist of at least 5 characters</extracomment>
            <translation>La password deve avere almeno 5 caratteri</translation>
        </message>
        <message id="kPasswordsDiffer">
            <source>Hasło musi być identyczne w obu polach</source>
            <extracomment>New and repeated password must match</extracomment>
            <translation>La password deve essere identica nei due campi</translation>
        </message>
        <message id="kPasswordChanged">
            <source>Zmieniono hasło użytkownika </source>
            <extracomment>User password changed </extracomment>
            <translation>Password dell'utente cambiata </translation>
        </message>
        <message id="kKeyChanged">
            <source>Zmieniono klucz kodowania plików</source>
            <extracomment>Data encoding key changed</extracomment>
            <translation>Chiave di cifratura dei file cambiata</translation>
        </message>
        <message id="kColNo">
            <source>Lp.</source>
            <extracomment>No.</extracomment>
            <translation>N.</translation>
        </message>
        <message id="kColUserName">
            <source>Nazwa użytkownika</source>
            <extracomment>User name</extracomment>
            <translation>Nome utente</translation>
        </message>
        <message id="kUserAuthority">
            <source>Uprawnienia użytkownika</source>
            <extracomment>User authority level</extracomment>
            <translation>Diritti dell'utente</translation>
        </message>
        <message id="kServiceRights">
            <source>Uprawnienia serwisowe</source>
            <extracomment>Service rights</extracomment>
            <translation>Diritti di servizio</translation>
        </message>
        <message id="kAccessTo">
            <source>Dostęp do :</source>
            <extracomment>Access to:</extracomment>
            <translation>Accesso a:</translation>
        </message>
        <message id="kRightModuleState">
            <source>Stan modułu</source>
            <extracomment>Module state</extracomment>
            <translation>Stato del modulo</translation>
        </message>
        <message id="kConfigFile">
            <source>Plik konfiguracyjny</source>
            <extracomment>Configuration file</extracomment>
            <translation>File di configurazione</translation>
        </message>
        <message id="kLoginTooShort">
            <source>Login musi posiadać min. 5 znaków</source>
            <extracomment>Login must contain at least 5 chars</extracomment>
            <translation>Il login deve avere almeno 5 caratteri</translation>
        </message>
        <message id="kFileRequired">
            <source>Ten użytkownik programu musi mieć przypisany plik konfiguracyjny!</source>
            <extracomment>This user of the program have to have an assigned configuration file!</extracomment>
            <translation>A questo utente del programma deve essere assegnato un file di configurazione!</translation>
        </message>
        <message id="kPageInformation">
            <source>Informacje</source>
            <extracomment>Information</extracomment>
            <translation>Informazioni</translation>
        </message>
        <message id="kPageCommunication">
            <source>Komunikacja</source>
            <extracomment>Communication</extracomment>
            <translation>Comunicazione</translation>
        </message>
        <message id="kPageEvents">
            <source>Zdarzenia</source>
            <extracomment>Events</extracomment>
            <translation>Eventi</translation>
        </message>
        <message id="kPageInfoInput">
            <source>wejście informacyjne</source>
            <extracomment>Information input</extracomment>
            <translation>ingresso informativo</translation>
        </message>
        <message id="kPageOther">
            <source>Inne</source>
            <extracomment>Other</extracomment>
            <translation>Altro</translation>
        </message>
        <message id="kPageLanguages">
            <source>Wersje językowe</source>
            <extracomment>Language versions</extracomment>
            <translation>Versioni linguistiche</translation>
        </message>
        <message id="kDescription">
            <source>Opis</source>
            <extracomment>Description</extracomment>
            <translation>Descrizione</translation>
        </message>
        <message id="kRsPort">
            <source>Numer portu RS</source>
            <extracomment>RS232 port number</extracomment>
            <translation>Numero della porta RS</translation>
        </message>
        <message id="kSystemId">
            <source>Identyfikator systemu</source>
            <extracomment>System identifier</extracomment>
            <translation>Identificativo del sistema</translation>
        </message>
        <message id="kExportFolder">
            <source>Katalog eksportu danych</source>
            <extracomment>Data folder</extracomment>
            <translation>Cartella di esportazione dati</translation>
        </message>
        <message id="kDefaultFolder">
            <source>Katalog domyślny</source>
            <extracomment>Default folder</extracomment>
            <translation>Cartella predefinita</translation>
        </message>
        <message id="kEventsReadout">
            <source>Odczyt zdarzeń</source>
            <extracomment>Events readout</extracomment>
            <translation>Lettura degli eventi</translation>
        </message>
        <message id="kLinesInFile">
            <source>Ilość linii w pliku eksportu</source>
            <extracomment>Number of lines in export file</extracomment>
            <translation>Numero di righe nel file di esportazione</translation>
        </message>
        <message id="kAutoExport">
            <source>Automatyczny eksport zdarzeń</source>
            <extracomment>Automatic events export</extracomment>
            <translation>Esportazione automatica degli eventi</translation>
        </message>
        <message id="kExportFormat">
            <source>Eksportuj dane w formacie:</source>
            <extracomment>Export data in format:</extracomment>
            <translation>Esporta i dati nel formato:</translation>
        </message>
        <message id="kCsv">
            <source>  CSV</source>
            <extracomment>  CSV</extracomment>
            <translation>  CSV</translation>
        </message>
        <message id="kExcel">
            <source>  Excel</source>
            <extracomment>  Excel</extracomment>
            <translation>  Excel</translation>
        </message>
        <message id="kExportScope">
            <source>Zakres eksportu</source>
            <extracomment>Scope of export</extracomment>
            <translation>Ambito dell'esportazione</translation>
        </message>
        <message id="kAllEvents">
            <source>Wszystkie zdarzenia</source>
            <extracomment>All events</extracomment>
            <translation>Tutti gli eventi</translation>
        </message>
        <message id="kNewEvents">
            <source>Nowe zdarzenia</source>
            <extracomment>New events</extracomment>
            <translation>Nuovi eventi</translation>
        </message>
        <message id="kEveryDay">
            <source>Codziennie</source>
            <extracomment>Everyday</extracomment>
            <translation>Ogni giorno</translation>
        </message>
        <message id="kDayOfWeek">
            <source>Dzień tygodnia</source>
            <extracomment>Day of the week</extracomment>
            <translation>Giorno della settimana</translation>
        </message>
        <message id="kEveryMonth">
            <source>Każdego miesiąca :</source>
            <extracomment>Every month:</extracomment>
            <translation>Ogni mese:</translation>
        </message>
        <message id="kAtTime">
            <source>O godzinie:</source>
            <extracomment>At:</extracomment>
            <translation>Alle ore:</translation>
        </message>
        <message id="kInterval">
            <source>Interwał [gg]:</source>
            <extracomment>Interval [hh]:</extracomment>
            <translation>Intervallo [hh]:</translation>
        </message>
        <message id="kInfoInputDefinition">
            <source>Definicja zdarzeń z wejść informacyjnych</source>
            <extracomment>Definition of events from information inputs </extracomment>
            <translation>Definizione degli eventi dagli ingressi informativi</translation>
        </message>
        <message id="kInformationN">
            <source>Informacja %d</source>
            <extracomment>Information %d</extracomment>
            <translation>Informazione %d</translation>
        </message>
        <message id="kSaveOnlyChanges">
            <source>Zapisz tylko zmiany</source>
            <extracomment>Save only changes</extracomment>
            <translation>Scrivi solo le modifiche</translation>
        </message>
        <message id="kUsersSync">
            <source>Synchronizacja użytkowników</source>
            <extracomment>Users synchronization</extracomment>
            <translation>Sincronizzazione degli utenti</translation>
        </message>
        <message id="kTimePattern">
            <source>Wzorzec czasu (PC-&gt;Vorta-C2)</source>
            <extracomment>Time pattern (PC-&gt;Vorta-C2)</extracomment>
            <translation>Riferimento orario (PC-&gt;Vorta-C2)</translation>
        </message>
        <message id="kUniqueLedger">
            <source>Unikalny nr księgowy</source>
            <extracomment>Unique ledger number</extracomment>
            <translation>N. contabile univoco</translation>
        </message>
        <message id="kClearHistory">
            <source>Kasuj historię otwartych plików konfiguracyjnych</source>
            <extracomment>Cancel the history of opened configuration files</extracomment>
            <translation>Cancella la cronologia dei file di configurazione aperti</translation>
        </message>
        <message id="kApply">
            <source>Zastosuj</source>
            <extracomment>Apply</extracomment>
            <translation>Applica</translation>
        </message>
        <message id="kAvailableLanguages">
            <source>Dostępne wersje językowe</source>
            <extracomment>Available language versions</extracomment>
            <translation>Versioni linguistiche disponibili</translation>
        </message>
        <message id="kIncorrectValue">
            <source>Niepoprawna wartość!</source>
            <extracomment>Incorrect value!</extracomment>
            <translation>Valore non valido!</translation>
        </message>
        <message id="kChooseFolder">
            <source>Dokonaj wyboru katalogu:</source>
            <extracomment>Choose a folder:</extracomment>
            <translation>Scegliere una cartella:</translation>
        </message>
        <message id="kAskCreateFolder">
            <source>Podany katalog nie istnieje. Czy utworzyć katalog?</source>
            <extracomment>Folder does not exist. Create folder?</extracomment>
            <translation>La cartella indicata non esiste. Crearla?</translation>
        </message>
        <message id="kEnterValidId">
            <source>Wpisz prawidłowy identyfikator systemu!</source>
            <extracomment>Enter valid system identifier!</extracomment>
            <translation>Inserire un identificativo del sistema valido!</translation>
        </message>
        <message id="kAskChangeId">
            <source>Uwaga! Brak łączności z niektórymi modułami.Zmiana identyfikatora teraz spowoduje konieczność rejestracji modułów po ponownym uzyskaniu połączenia.Czy zmienić identyfikator?</source>
            <extracomment>Warning! Some modules cannot be reached.
Changing the identifier now will require registering those modules once the connection is back.
Change the identifier?</extracomment>
            <translation>Attenzione! Nessun collegamento con alcuni moduli.
Cambiare ora l'identificativo renderà necessaria la registrazione di questi moduli quando il collegamento sarà ripristinato.
Cambiare l'identificativo?</translation>
        </message>
        <message id="kIdNotChanged">
            <source>Identyfikator nie został zmieniony</source>
            <extracomment>Identifier not changed</extracomment>
            <translation>L'identificativo non è stato cambiato</translation>
        </message>
        <message id="kLoadingData">
            <source>Trwa ładowanie danych ...</source>
            <extracomment>Loading data ...</extracomment>
            <translation>Caricamento dei dati ...</translation>
        </message>
        <message id="kMonday">
            <source>Poniedziałek</source>
            <extracomment>Monday</extracomment>
            <translation>Lunedì</translation>
        </message>
        <message id="kTuesday">
            <source>Wtorek</source>
            <extracomment>Tuesday</extracomment>
            <translation>Martedì</translation>
        </message>
        <message id="kWednesday">
            <source>Środa</source>
            <extracomment>Wednesday</extracomment>
            <translation>Mercoledì</translation>
        </message>
        <message id="kThursday">
            <source>Czwartek</source>
            <extracomment>Thursday</extracomment>
            <translation>Giovedì</translation>
        </message>
        <message id="kFriday">
            <source>Piątek</source>
            <extracomment>Friday</extracomment>
            <translation>Venerdì</translation>
        </message>
        <message id="kSaturday">
            <source>Sobota</source>
            <extracomment>Saturday</extracomment>
            <translation>Sabato</translation>
        </message>
        <message id="kSunday">
            <source>Niedziela</source>
            <extracomment>Sunday</extracomment>
            <translation>Domenica</translation>
        </message>
        <message id="kColoursTitle">
            <source>Ustawienie kolorów zdarzeń</source>
            <extracomment>Setting event colours</extracomment>
            <translation>Impostazione dei colori degli eventi</translation>
        </message>
        <message id="kEventType">
            <source>Typ zdarzeń: </source>
            <extracomment>Event type: </extracomment>
            <translation>Tipo di eventi: </translation>
        </message>
        <message id="kUseColours">
            <source>Użyj kolorów zdarzeń</source>
            <extracomment>Colours using for events</extracomment>
            <translation>Usa i colori degli eventi</translation>
        </message>
        <message id="kColourGlobalBg">
            <source>Kolor tła listy zdarzeń globalnych</source>
            <extracomment>Background colour of global events list</extracomment>
            <translation>Colore di sfondo dell'elenco globale degli eventi</translation>
        </message>
        <message id="kColourModuleBg">
            <source>Kolor tła listy zdarzeń z wybranego modułu</source>
            <extracomment>Background colour of selected module events list</extracomment>
            <translation>Colore di sfondo dell'elenco eventi del modulo scelto</translation>
        </message>
        <message id="kColourAlarms">
            <source>Alarmowe</source>
            <extracomment>Alarms</extracomment>
            <translation>Allarmi</translation>
        </message>
        <message id="kColourGranted">
            <source>Udzielenie dostępu</source>
            <extracomment>Access granted</extracomment>
            <translation>Accesso consentito</translation>
        </message>
        <message id="kColourDenied">
            <source>Odmowa dostępu</source>
            <extracomment>Access denied</extracomment>
            <translation>Accesso negato</translation>
        </message>
        <message id="kColourSystem">
            <source>Systemowe</source>
            <extracomment>System</extracomment>
            <translation>Sistema</translation>
        </message>
        <message id="kColourTampers">
            <source>Sabotaże</source>
            <extracomment>Tampers</extracomment>
            <translation>Manomissioni</translation>
        </message>
        <message id="kColourModuleParams">
            <source>Modyfikacja parametrów modułu</source>
            <extracomment>Modify module parameters</extracomment>
            <translation>Modifica dei parametri del modulo</translation>
        </message>
        <message id="kColourUserParams">
            <source>Modyfikacja parametrów użytkownika</source>
            <extracomment>Modify user parameters</extracomment>
            <translation>Modifica dei parametri dell'utente</translation>
        </message>
        <message id="kColourProgram">
            <source>Zdarzenia programu</source>
            <extracomment>Program events</extracomment>
            <translation>Eventi del programma</translation>
        </message>
        <message id="kNewConfigTitle">
            <source>Nowy plik konfiguracyjny</source>
            <extracomment>New configuration file</extracomment>
            <translation>Nuovo file di configurazione</translation>
        </message>
        <message id="kSystemName">
            <source>Nazwa systemu</source>
            <extracomment>System name</extracomment>
            <translation>Nome del sistema</translation>
        </message>
        <message id="kSystemDescription">
            <source>Opis systemu</source>
            <extracomment>System description</extracomment>
            <translation>Descrizione del sistema</translation>
        </message>
        <message id="kNewModules">
            <source>Nowe moduły</source>
            <extracomment>New modules</extracomment>
            <translation>Nuovi moduli</translation>
        </message>
        <message id="kFind">
            <source>Wyszukaj</source>
            <extracomment>Find</extracomment>
            <translation>Cerca</translation>
        </message>
        <message id="kAskReplaceFile">
            <source>Plik z danymi o tej nazwie już istnieje!</source>
            <extracomment>A data file of this name already exists!</extracomment>
            <translation>Esiste già un file di dati con questo nome!</translation>
        </message>
        <message id="kAskReplaceFile2">
            <source>Czy zastąpić plik konfiguracyjny?</source>
            <extracomment>Replace the configuration file?</extracomment>
            <translation>Sostituire il file di configurazione?</translation>
        </message>
        <message id="kStop">
            <source>Stop</source>
            <extracomment>Stop</extracomment>
            <translation>Stop</translation>
        </message>
        <message id="kBusTitle">
            <source>Komunikacja</source>
            <extracomment>Communication</extracomment>
            <translation>Comunicazione</translation>
        </message>
        <message id="kQuality">
            <source>Jakość łączności [%]</source>
            <extracomment>Communication quality [%]</extracomment>
            <translation>Qualità del collegamento [%]</translation>
        </message>
        <message id="kErrors">
            <source>Ilość błędów</source>
            <extracomment>Errors amount</extracomment>
            <translation>Numero di errori</translation>
        </message>
        <message id="kClear">
            <source>Kasuj</source>
            <extracomment>Clear</extracomment>
            <translation>Cancella</translation>
        </message>
        <message id="kSystemIdentifierJob">
            <source>Identyfikator systemu</source>
            <extracomment>System identifier</extracomment>
            <translation>Identificativo del sistema</translation>
        </message>
        <message id="kDataComparison">
            <source>Porównanie danych</source>
            <extracomment>Data comparison</extracomment>
            <translation>Confronto dei dati</translation>
        </message>
        <message id="kFileSaveFailed">
            <source>Nie udało się zapisać pliku %s</source>
            <extracomment>Could not save the file %s</extracomment>
            <translation>Impossibile salvare il file %s</translation>
        </message>
        <message id="kFileOpenFailed">
            <source>Nie można otworzyć pliku %s</source>
            <extracomment>Cannot open the file %s</extracomment>
            <translation>Impossibile aprire il file %s</translation>
        </message>
        <message id="kAccessFileFailed">
            <source>Nie udało się zapisać pliku dostępu do programu</source>
            <extracomment>Could not save the program access file</extracomment>
            <translation>Impossibile salvare il file di accesso al programma</translation>
        </message>
        <message id="kNoConverterPorts">
            <source>Brak portów</source>
            <extracomment>No ports</extracomment>
            <translation>Nessuna porta</translation>
        </message>
        <message id="kLinkClosedByIdentifier">
            <source>Połączenie z modułami zostało zamknięte: identyfikator systemu &quot;%s&quot; nie zaczyna się od czterech liter lub cyfr. Wpisz prawidłowy identyfikator systemu w ustawieniach (zakładka Komunikacja).</source>
            <extracomment>The connection with the modules was closed: the system identifier &quot;%s&quot; does not start with four letters or digits. Enter a valid system identifier in the settings (Communication page).</extracomment>
            <translation>Il collegamento con i moduli è stato chiuso: l'identificativo del sistema &quot;%s&quot; non inizia con quattro lettere o cifre. Inserire un identificativo del sistema valido nelle impostazioni (scheda Comunicazione).</translation>
        </message>
        <message id="kConfigOpenElsewhere">
            <source>Plik %s jest otwarty w programie %s (proces %s).</source>
            <extracomment>The file %s is open in the program %s (process %s).</extracomment>
            <translation>Il file %s è aperto nel programma %s (processo %s).</translation>
        </message>
        <message id="kConfigSavedElsewhere">
            <source>Plik %s jest właśnie zapisywany przez program %s (proces %s).</source>
            <extracomment>The file %s is being saved by the program %s (process %s).</extracomment>
            <translation>Il file %s è in fase di salvataggio da parte del programma %s (processo %s).</translation>
        </message>
        <message id="kConfigLockedUnknown">
            <source>Plik %s jest właśnie zapisywany przez inny program.</source>
            <extracomment>The file %s is being saved by another program.</extracomment>
            <translation>Il file %s è in fase di salvataggio da parte di un altro programma.</translation>
        </message>
        <message id="kFieldCharacterUnfit">
            <source>%s: znaku &quot;%s&quot; nie można zapisać w pliku konfiguracyjnym (tylko znaki strony kodowej Windows-1250)</source>
            <extracomment>%s: the character &quot;%s&quot; cannot be saved in the configuration file (only characters of code page Windows-1250)</extracomment>
            <translation>%s: il carattere &quot;%s&quot; non può essere salvato nel file di configurazione (solo caratteri della tabella codici Windows-1250)</translation>
        </message>
        <message id="kFieldTooLong">
            <source>%s: tekst dłuższy niż %d znaków</source>
            <extracomment>%s: text longer than %d characters</extracomment>
            <translation>%s: testo più lungo di %d caratteri</translation>
        </message>
        <message id="kBackupNotMade">
            <source>Plik %s zapisano, ale kopii zapasowej nie udało się utworzyć w %s (%s).</source>
            <extracomment>The file %s was saved, but its backup copy could not be made in %s (%s).</extracomment>
            <translation>Il file %s è stato salvato, ma non è stato possibile crearne la copia di sicurezza in %s (%s).</translation>
        </message>
        <message id="kFileSavedLead">
            <source>Zapisano do pliku:</source>
            <extracomment>Saved to file:</extracomment>
            <translation>Salvato nel file:</translation>
        </message>
        <message id="kOpenFolderAsk">
            <source>Czy otworzyć folder z plikiem?</source>
            <extracomment>Open the folder with the file?</extracomment>
            <translation>Aprire la cartella con il file?</translation>
        </message>
        <message id="kOpenFolderFailed">
            <source>Nie udało się otworzyć folderu %s.</source>
            <extracomment>The folder %s could not be opened.</extracomment>
            <translation>Impossibile aprire la cartella %s.</translation>
        </message>
    </context>
    <context>
        <name>link</name>
        <message id="kConverterName">
            <source>Konwerter USB &lt;--&gt; RS485</source>
            <extracomment>Converter USB &lt;--&gt; RS 485</extracomment>
            <translation>Convertitore USB &lt;--&gt; RS485</translation>
        </message>
        <message id="kReaderA">
            <source>A</source>
            <extracomment>A</extracomment>
            <translation>A</translation>
        </message>
        <message id="kReaderB">
            <source>B</source>
            <extracomment>B</extracomment>
            <translation>B</translation>
        </message>
        <message id="kPortOpenError">
            <source>Błąd otwarcia portu </source>
            <extracomment>Port opening error </extracomment>
            <translation>Errore di apertura della porta </translation>
        </message>
        <message id="kScanTitle">
            <source>Wyszukiwanie modułów kontrolera przejścia</source>
            <extracomment>Search for door controller modules</extracomment>
            <translation>Ricerca dei moduli di controllo varco</translation>
        </message>
        <message id="kScanCount">
            <source>Liczba wykrytych modułów:</source>
            <extracomment>Number of detected modules:</extracomment>
            <translation>Numero di moduli rilevati:</translation>
        </message>
        <message id="kScanPortLost">
            <source>Port %s zamknął się w trakcie wyszukiwania (przy adresie %d).</source>
            <extracomment>The port %s closed during the search (at address %d).</extracomment>
            <translation>La porta %s si è chiusa durante la ricerca (all'indirizzo %d).</translation>
        </message>
        <message id="kPortNotChosen">
            <source>Nie wybrano portu.</source>
            <extracomment>No port chosen.</extracomment>
            <translation>Nessuna porta scelta.</translation>
        </message>
        <message id="kPortNoAlias">
            <source>Nazwa %s nie wskazuje żadnego urządzenia; „vorta ports” pokazuje porty tego komputera i ich nazwy.</source>
            <extracomment>The name %s points to no device; &quot;vorta ports&quot; shows the ports of this computer and their names.</extracomment>
            <translation>Il nome %s non indica alcun dispositivo; &quot;vorta ports&quot; mostra le porte di questo computer e i loro nomi.</translation>
        </message>
        <message id="kPortNoDevice">
            <source>Urządzenie %s nie istnieje: sprawdź, czy konwerter jest podłączony; „vorta ports” pokazuje porty.</source>
            <extracomment>The device %s does not exist: check that the converter is connected; &quot;vorta ports&quot; shows the ports.</extracomment>
            <translation>Il dispositivo %s non esiste: verificare che il convertitore sia collegato; &quot;vorta ports&quot; mostra le porte.</translation>
        </message>
        <message id="kPortJoinGroup">
            <source>Brak uprawnień do urządzenia %s: urządzenie należy do grupy %s; dodaj się poleceniem `sudo usermod -aG %s $USER` i zaloguj się ponownie.</source>
            <extracomment>No permission for the device %s: the device belongs to the group %s; add yourself with `sudo usermod -aG %s $USER` and log in again.</extracomment>
            <translation>Nessun permesso per il dispositivo %s: il dispositivo appartiene al gruppo %s; aggiungersi con `sudo usermod -aG %s $USER` e accedere di nuovo.</translation>
        </message>
        <message id="kPortNoPermission">
            <source>Brak uprawnień do urządzenia %s, a jego grupa %s też nie może go otwierać; zainstaluj regułę udev programu (70-vortalight.rules) i podłącz konwerter ponownie.</source>
            <extracomment>No permission for the device %s, and its group %s cannot open it either; install the program's udev rule (70-vortalight.rules) and connect the converter again.</extracomment>
            <translation>Nessun permesso per il dispositivo %s, e nemmeno il suo gruppo %s può aprirlo; installare la regola udev del programma (70-vortalight.rules) e ricollegare il convertitore.</translation>
        </message>
        <message id="kPortBusyBy">
            <source>Urządzenie %s jest zajęte przez program %s (PID %d); zamknij ten program i spróbuj ponownie.</source>
            <extracomment>The device %s is busy with the program %s (PID %d); close that program and try again.</extracomment>
            <translation>Il dispositivo %s è occupato dal programma %s (PID %d); chiudere quel programma e riprovare.</translation>
        </message>
        <message id="kPortBusy">
            <source>Urządzenie %s jest zajęte przez inny program; zamknij go i spróbuj ponownie.</source>
            <extracomment>The device %s is busy with another program; close it and try again.</extracomment>
            <translation>Il dispositivo %s è occupato da un altro programma; chiuderlo e riprovare.</translation>
        </message>
        <message id="kPortNotSerial">
            <source>%s nie jest portem szeregowym.</source>
            <extracomment>%s is not a serial port.</extracomment>
            <translation>%s non è una porta seriale.</translation>
        </message>
        <message id="kPortOpenFailed">
            <source>Urządzenie %s nie daje się otworzyć: %s.</source>
            <extracomment>The device %s cannot be opened: %s.</extracomment>
            <translation>Impossibile aprire il dispositivo %s: %s.</translation>
        </message>
    </context>
    <context>
        <name>controller</name>
        <message id="kModuleOfAddress">
            <source>Moduł o adresie %s</source>
            <extracomment>Module of address %s</extracomment>
            <translation>Modulo con indirizzo %s</translation>
        </message>
        <message id="kModuleDescription">
            <source>Opis modułu kontrolera przejścia</source>
            <extracomment>Door controller module description</extracomment>
            <translation>Descrizione del modulo di controllo varco</translation>
        </message>
        <message id="kNotSupportedModules">
            <source>Ten program nie obsługuje tych modułów.Musisz zainstalować nowszą wersję!</source>
            <extracomment>This program does not support these modules.
You must install a newer version!</extracomment>
            <translation>Questo programma non supporta questi moduli.
È necessario installare una versione più recente!</translation>
        </message>
        <message id="kUpdateFirmware">
            <source>Zaktualizuj oprogramowanie modułów do wersji %s lub nowszej!</source>
            <extracomment>Update controllers firmware version to %s or newer!</extracomment>
            <translation>Aggiornare il firmware dei moduli alla versione %s o successiva!</translation>
        </message>
        <message id="kOmitted">
            <source>Pominięto</source>
            <extracomment>Ommited</extracomment>
            <translation>Omesso</translation>
        </message>
        <message id="kDataEditMode">
            <source>Tryb edycji danych</source>
            <extracomment>Data edit mode</extracomment>
            <translation>Modalità di modifica dei dati</translation>
        </message>
        <message id="kListModel1">
            <source>%s  VORTA-C2   %s</source>
            <extracomment>%s  VORTA-C2   %s</extracomment>
            <translation>%s  VORTA-C2   %s</translation>
        </message>
        <message id="kListModel2">
            <source>%s  VORTA-C2W   %s</source>
            <extracomment>%s  VORTA-C2W   %s</extracomment>
            <translation>%s  VORTA-C2W   %s</translation>
        </message>
        <message id="kListModel3">
            <source>%s  VORTA-C2-P   %s</source>
            <extracomment>%s  VORTA-C2-P   %s</extracomment>
            <translation>%s  VORTA-C2-P   %s</translation>
        </message>
        <message id="kListModel4">
            <source>%s  VORTA-C2W-P   %s</source>
            <extracomment>%s  VORTA-C2W-P   %s</extracomment>
            <translation>%s  VORTA-C2W-P   %s</translation>
        </message>
        <message id="kFirmwareTooOldLine">
            <source>Oprogramowanie modułu (%s) jest za stare do tej operacji; zaktualizuj je do wersji %s lub nowszej</source>
            <extracomment>The module's firmware (%s) is too old for this operation; update it to version %s or newer</extracomment>
            <translation>Il firmware del modulo (%s) è troppo vecchio per questa operazione; aggiornarlo alla versione %s o successiva</translation>
        </message>
    </context>
    <context>
        <name>structure</name>
        <message id="kJobReadOptions">
            <source>Odczyt opcji </source>
            <extracomment>Option readout</extracomment>
            <translation>Lettura delle opzioni </translation>
        </message>
        <message id="kJobReadSchedules">
            <source>Odczyt harmonogramów</source>
            <extracomment>Schedules readout</extracomment>
            <translation>Lettura dei programmi orari</translation>
        </message>
        <message id="kJobReadUsers">
            <source>Odczyt użytkowników</source>
            <extracomment>Users readout</extracomment>
            <translation>Lettura degli utenti</translation>
        </message>
        <message id="kJobReadAll">
            <source>Odczyt wszystkich danych</source>
            <extracomment>All data readout</extracomment>
            <translation>Lettura di tutti i dati</translation>
        </message>
        <message id="kJobReadStart">
            <source>Rozpoczęcie odczytu danych</source>
            <extracomment>Start of data readout</extracomment>
            <translation>Inizio della lettura dei dati</translation>
        </message>
        <message id="kJobReadEnd">
            <source>Zakończenie odczytu danych.</source>
            <extracomment>End of data readout</extracomment>
            <translation>Fine della lettura dei dati.</translation>
        </message>
        <message id="kJobWriteOptions">
            <source>Zapis opcji </source>
            <extracomment>Option saving</extracomment>
            <translation>Scrittura delle opzioni </translation>
        </message>
        <message id="kJobWriteSchedules">
            <source>Zapis harmonogramów</source>
            <extracomment>Writing schedules</extracomment>
            <translation>Scrittura dei programmi orari</translation>
        </message>
        <message id="kJobWriteUsers">
            <source>Zapis użytkowników</source>
            <extracomment>Users saving</extracomment>
            <translation>Scrittura degli utenti</translation>
        </message>
        <message id="kJobWriteAll">
            <source>Zapis wszystkich danych</source>
            <extracomment>All data saving</extracomment>
            <translation>Scrittura di tutti i dati</translation>
        </message>
        <message id="kJobSynchronise">
            <source>Synchronizacja danych</source>
            <extracomment>Data synchronization</extracomment>
            <translation>Sincronizzazione dei dati</translation>
        </message>
        <message id="kJobWriteStart">
            <source>Rozpoczęcie zapisu danych</source>
            <extracomment>Start of data saving</extracomment>
            <translation>Inizio della scrittura dei dati</translation>
        </message>
        <message id="kJobWriteEnd">
            <source>Zakończenie zapisu danych.</source>
            <extracomment>End of data saving</extracomment>
            <translation>Fine della scrittura dei dati.</translation>
        </message>
        <message id="kJobSchedulesWord">
            <source>Harmonogramy</source>
            <extracomment>Schedules</extracomment>
            <translation>Programmi orari</translation>
        </message>
        <message id="kJobRegisterAll">
            <source>Rejestracja wszystkich modułów</source>
            <extracomment>All modules registering</extracomment>
            <translation>Registrazione di tutti i moduli</translation>
        </message>
        <message id="kOutcomeWritten">
            <source>zapisano</source>
            <extracomment>written</extracomment>
            <translation>scritto</translation>
        </message>
        <message id="kOutcomeRead">
            <source>odczytano</source>
            <extracomment>read</extracomment>
            <translation>letto</translation>
        </message>
        <message id="kOutcomeNothingToSave">
            <source>brak zmian do zapisania</source>
            <extracomment>no changes to write</extracomment>
            <translation>nessuna modifica da scrivere</translation>
        </message>
        <message id="kOutcomeAlreadyRegistered">
            <source>już zarejestrowany</source>
            <extracomment>already registered</extracomment>
            <translation>già registrato</translation>
        </message>
        <message id="kOutcomeInStep">
            <source>zgodny z programem</source>
            <extracomment>in step with the program</extracomment>
            <translation>conforme al programma</translation>
        </message>
        <message id="kOutcomeSkipped">
            <source>pominięty</source>
            <extracomment>skipped</extracomment>
            <translation>saltato</translation>
        </message>
        <message id="kOutcomeNotRegistered">
            <source>niezarejestrowany</source>
            <extracomment>not registered</extracomment>
            <translation>non registrato</translation>
        </message>
        <message id="kOutcomeNoAnswer">
            <source>brak odpowiedzi</source>
            <extracomment>no answer</extracomment>
            <translation>nessuna risposta</translation>
        </message>
        <message id="kOutcomeEditMode">
            <source>w trybie edycji danych</source>
            <extracomment>in data edit mode</extracomment>
            <translation>in modalità di modifica dei dati</translation>
        </message>
        <message id="kOutcomeFailed">
            <source>błąd transmisji</source>
            <extracomment>transmission error</extracomment>
            <translation>errore di trasmissione</translation>
        </message>
        <message id="kOutcomeInterrupted">
            <source>przerwano</source>
            <extracomment>interrupted</extracomment>
            <translation>interrotto</translation>
        </message>
        <message id="kOutcomeFirmwareTooOld">
            <source>za stare oprogramowanie modułu</source>
            <extracomment>module firmware too old</extracomment>
            <translation>firmware del modulo troppo vecchio</translation>
        </message>
        <message id="kJobRegisterOne">
            <source>Rejestracja modułu %s</source>
            <extracomment>Registering module %s</extracomment>
            <translation>Registrazione del modulo %s</translation>
        </message>
        <message id="kJobRegisterStart">
            <source>Rozpoczęcie procedury rejestracji modułów</source>
            <extracomment>Start of modules registering procedure</extracomment>
            <translation>Inizio della procedura di registrazione dei moduli</translation>
        </message>
        <message id="kJobRegisterEnd">
            <source>Zakończenie procedury rejestracji modułów</source>
            <extracomment>End of module registration procedure</extracomment>
            <translation>Fine della procedura di registrazione dei moduli</translation>
        </message>
        <message id="kJobNotRegistered">
            <source>Moduł nie jest zarejestrowany</source>
            <extracomment>Module is not registered</extracomment>
            <translation>Il modulo non è registrato</translation>
        </message>
        <message id="kJobNoLink">
            <source>Brak komunikacji z modułem</source>
            <extracomment>Lack of communication with the module</extracomment>
            <translation>Nessuna comunicazione con il modulo</translation>
        </message>
        <message id="kJobWriteError">
            <source>Błąd zapisu danych do modułu</source>
            <extracomment>Error during uploading to module</extracomment>
            <translation>Errore di scrittura dei dati nel modulo</translation>
        </message>
        <message id="kJobNothingToWrite">
            <source>Nie ma nic do zapisu</source>
            <extracomment>Nothing to save</extracomment>
            <translation>Niente da scrivere</translation>
        </message>
        <message id="kJobInterrupted">
            <source>Proces przerwany przez użytkownika</source>
            <extracomment>Operation terminated by user</extracomment>
            <translation>Operazione interrotta dall'utente</translation>
        </message>
        <message id="kCatOutputs">
            <source>Wyjścia</source>
            <extracomment>Outputs</extracomment>
            <translation>Uscite</translation>
        </message>
        <message id="kCatInputs">
            <source>Wejścia</source>
            <extracomment>Inputs</extracomment>
            <translation>Ingressi</translation>
        </message>
        <message id="kCatDoor">
            <source>Przejście</source>
            <extracomment>Door</extracomment>
            <translation>Varco</translation>
        </message>
        <message id="kCatOptions">
            <source>Opcje</source>
            <extracomment>Options</extracomment>
            <translation>Opzioni</translation>
        </message>
        <message id="kCatLcd">
            <source>LCD</source>
            <extracomment>LCD</extracomment>
            <translation>LCD</translation>
        </message>
        <message id="kCatKeypad">
            <source>Sposób dostępu z terminala</source>
            <extracomment>Access method from keypad</extracomment>
            <translation>Modalità di accesso da tastiera</translation>
        </message>
        <message id="kCatDst">
            <source>Czas letni/zimowy:</source>
            <extracomment>Summer time (DST):</extracomment>
            <translation>Ora legale/solare:</translation>
        </message>
        <message id="kCatTransmission">
            <source>Format transmisji</source>
            <extracomment>Transmission format</extracomment>
            <translation>Formato di trasmissione</translation>
        </message>
        <message id="kRowDaily">
            <source>Sch. dzienny </source>
            <extracomment>Daily sch. </extracomment>
            <translation>Prog. giorn. </translation>
        </message>
        <message id="kRowWeekly">
            <source>Schem. tyg. </source>
            <extracomment>Weekly sch. </extracomment>
            <translation>Prog. sett. </translation>
        </message>
        <message id="kRowException">
            <source>Wyjątek</source>
            <extracomment>Exception</extracomment>
            <translation>Eccezione</translation>
        </message>
        <message id="kCompareTitle">
            <source>Porównanie danych</source>
            <extracomment>Data comparison</extracomment>
            <translation>Confronto dei dati</translation>
        </message>
        <message id="kLackOfSync">
            <source>Brak synchronizacji danych!</source>
            <extracomment>Lack of data synchronization!</extracomment>
            <translation>Dati non sincronizzati!</translation>
        </message>
        <message id="kOutOfStepHint">
            <source>Dane tych modułów różnią się od danych programu: „Komparacja” porównuje je. Zdarzenia są pobierane bez przerwy.</source>
            <extracomment>The data of these modules differ from the program's: &quot;Comparison&quot; compares them. Events are fetched without a break.</extracomment>
            <translation>I dati di questi moduli differiscono da quelli del programma: &quot;Confronto&quot; li confronta. Gli eventi vengono scaricati senza interruzione.</translation>
        </message>
        <message id="kUserConflictRow">
            <source>Użytk.    %00000.5d</source>
            <extracomment>User   %00000.5d </extracomment>
            <translation>Ut.    %00000.5d</translation>
        </message>
        <message id="kProgressAbort">
            <source>Przerwij</source>
            <extracomment>Abort</extracomment>
            <translation>Interrompi</translation>
        </message>
        <message id="kProgressTracking">
            <source>Śledzenie</source>
            <extracomment>Tracking</extracomment>
            <translation>Monitoraggio</translation>
        </message>
        <message id="kProgressColModule">
            <source>Moduł</source>
            <extracomment>Module</extracomment>
            <translation>Modulo</translation>
        </message>
        <message id="kProgressColState">
            <source>Stan procesu</source>
            <extracomment>Process state</extracomment>
            <translation>Stato del processo</translation>
        </message>
        <message id="kProgressOk">
            <source>OK</source>
            <extracomment>OK</extracomment>
            <translation>OK</translation>
        </message>
        <message id="kAutoAccept">
            <source>Automatycznie akceptuj</source>
            <extracomment>Accept automatically</extracomment>
            <translation>Accetta automaticamente</translation>
        </message>
        <message id="kAutoPresence">
            <source>Obecność w kontrolerze</source>
            <extracomment>Presence in controller</extracomment>
            <translation>Presenza nel controller</translation>
        </message>
        <message id="kAutoCard">
            <source>Kartę/pastylkę</source>
            <extracomment>Card/iButton</extracomment>
            <translation>Tessera/iButton</translation>
        </message>
        <message id="kAutoCode">
            <source>Kod</source>
            <extracomment>Code</extracomment>
            <translation>Codice</translation>
        </message>
        <message id="kNoneChosen">
            <source>Nie wybrano żadnej opcji</source>
            <extracomment>No any selected  options</extracomment>
            <translation>Nessuna opzione scelta</translation>
        </message>
        <message id="kSearchTitle">
            <source>Wyszukiwanie modułów kontrolera przejścia</source>
            <extracomment>Search for door controller modules</extracomment>
            <translation>Ricerca dei moduli di controllo varco</translation>
        </message>
        <message id="kSearchFoundCount">
            <source>Liczba wykrytych modułów:</source>
            <extracomment>Number of detected modules:</extracomment>
            <translation>Numero di moduli rilevati:</translation>
        </message>
        <message id="kSearchAbort">
            <source>Przerwij</source>
            <extracomment>Abort</extracomment>
            <translation>Interrompi</translation>
        </message>
        <message id="kSearchCancel">
            <source>Anuluj</source>
            <extracomment>Cancel</extracomment>
            <translation>Annulla</translation>
        </message>
        <message id="kSearchSummary">
            <source>Znaleziono modułów: %d (nowe: %d, z tego systemu: %d, obce: %d); nie odpowiada: %d.</source>
            <extracomment>Modules found: %d (new: %d, of this system: %d, foreign: %d); not answering: %d.</extracomment>
            <translation>Moduli trovati: %d (nuovi: %d, di questo sistema: %d, estranei: %d); senza risposta: %d.</translation>
        </message>
        <message id="kSearchSummaryNoSystem">
            <source>Znaleziono modułów: %d (nowe: %d, zarejestrowane w systemie: %d); nie odpowiada: %d.</source>
            <extracomment>Modules found: %d (new: %d, registered in the system: %d); not answering: %d.</extracomment>
            <translation>Moduli trovati: %d (nuovi: %d, registrati nel sistema: %d); senza risposta: %d.</translation>
        </message>
        <message id="kStructTitle">
            <source>Lista modułów</source>
            <extracomment>Modules list</extracomment>
            <translation>Elenco moduli</translation>
        </message>
        <message id="kStructColNo">
            <source>Lp.</source>
            <extracomment>No.</extracomment>
            <translation>N.</translation>
        </message>
        <message id="kStructColAddress">
            <source>Adres</source>
            <extracomment>Address</extracomment>
            <translation>Indirizzo</translation>
        </message>
        <message id="kStructColName">
            <source>Nazwa modułu</source>
            <extracomment>Module name</extracomment>
            <translation>Nome del modulo</translation>
        </message>
        <message id="kStructHintNoLink">
            <source>Brak komunikacji z modułem</source>
            <extracomment>Lack of communication with the module</extracomment>
            <translation>Nessuna comunicazione con il modulo</translation>
        </message>
        <message id="kStructHintNotRegistered">
            <source>Moduł nie jest zarejestrowany</source>
            <extracomment>Module is not registered</extracomment>
            <translation>Il modulo non è registrato</translation>
        </message>
        <message id="kStructHintDifferentData">
            <source>Różne dane</source>
            <extracomment>Different data</extracomment>
            <translation>Dati diversi</translation>
        </message>
        <message id="kStructHintPcOptions">
            <source>Zmieniono opcje w programie</source>
            <extracomment>Options have been changed in program</extracomment>
            <translation>Opzioni modificate nel programma</translation>
        </message>
        <message id="kStructModuleTime">
            <source>Czas modułu</source>
            <extracomment>Module time</extracomment>
            <translation>Ora del modulo</translation>
        </message>
        <message id="kStructInvalidAddress">
            <source>Niepoprawny adres urządzenia</source>
            <extracomment>Invalid device address</extracomment>
            <translation>Indirizzo del dispositivo non valido</translation>
        </message>
        <message id="kStructAddressTaken">
            <source>Urządzenie o podanym adresie już istnieje</source>
            <extracomment>Device with specified address already exist</extracomment>
            <translation>Esiste già un dispositivo con questo indirizzo</translation>
        </message>
        <message id="kStructAskRemove">
            <source>Czy chcesz usunąć urządzenie?</source>
            <extracomment>Do you want to remove device?</extracomment>
            <translation>Eliminare il dispositivo?</translation>
        </message>
        <message id="kStructAskRead">
            <source>Czy odczytać opcje z modułu?</source>
            <extracomment>Read options from modules?</extracomment>
            <translation>Leggere le opzioni dal modulo?</translation>
        </message>
        <message id="kStructPortError">
            <source>Błąd otwarcia portu </source>
            <extracomment>Port opening error </extracomment>
            <translation>Errore di apertura della porta </translation>
        </message>
        <message id="kStructAskAddress">
            <source>Podaj adres dla nowego urządzenia</source>
            <extracomment>Enter address for new device</extracomment>
            <translation>Inserire l'indirizzo del nuovo dispositivo</translation>
        </message>
        <message id="kStructHintPcSchedules">
            <source>Zmieniono harmonogramy w programie</source>
            <extracomment>Schedules have been modyfied in program</extracomment>
            <translation>Programmi orari modificati nel programma</translation>
        </message>
        <message id="kStructHintPcUsers">
            <source>Zmieniono dane użytkowników w programie</source>
            <extracomment>Users data have been modyfied in program</extracomment>
            <translation>Dati degli utenti modificati nel programma</translation>
        </message>
        <message id="kStructHintModuleOptions">
            <source>Zmieniono opcje modułu</source>
            <extracomment>Module options changed</extracomment>
            <translation>Opzioni del modulo modificate</translation>
        </message>
        <message id="kStructHintModuleUsers">
            <source>Zmieniono dane użytkowników modułu</source>
            <extracomment>The module's user data were changed</extracomment>
            <translation>Dati degli utenti del modulo modificati</translation>
        </message>
        <message id="kStructHintLastConnection">
            <source>Ostanie połączenie</source>
            <extracomment>Last connection</extracomment>
            <translation>Ultima connessione</translation>
        </message>
        <message id="kStructAskWrite">
            <source>Czy zapisać opcje do modułu?</source>
            <extracomment>Save options to modules?</extracomment>
            <translation>Scrivere le opzioni nel modulo?</translation>
        </message>
        <message id="kActAdd">
            <source>Dodaj</source>
            <extracomment>Add</extracomment>
            <translation>Aggiungi</translation>
        </message>
        <message id="kActAddHint">
            <source>Dodanie nowego modułu</source>
            <extracomment>Add a new module</extracomment>
            <translation>Aggiunta di un nuovo modulo</translation>
        </message>
        <message id="kActRemove">
            <source>Usuń</source>
            <extracomment>Remove</extracomment>
            <translation>Elimina</translation>
        </message>
        <message id="kActReadHint">
            <source>Odczyt opcji z wybranego modułu</source>
            <extracomment>Read the options of the selected module</extracomment>
            <translation>Lettura delle opzioni dal modulo scelto</translation>
        </message>
        <message id="kActWriteHint">
            <source>Zapis opcji do wybranego modułu</source>
            <extracomment>Write the options to the selected module</extracomment>
            <translation>Scrittura delle opzioni nel modulo scelto</translation>
        </message>
        <message id="kActCopy">
            <source>Kopiuj moduł</source>
            <extracomment>Copy module</extracomment>
            <translation>Copia modulo</translation>
        </message>
        <message id="kActRegister">
            <source>Rejestruj moduł</source>
            <extracomment>Register module</extracomment>
            <translation>Registra modulo</translation>
        </message>
        <message id="kActRegisterAll">
            <source>Rejestruj wszystkie moduły</source>
            <extracomment>Register all modules</extracomment>
            <translation>Registra tutti i moduli</translation>
        </message>
        <message id="kActSearchHint">
            <source>Szukanie nowych modułów kontroli dostępu</source>
            <extracomment>Search for new access control modules</extracomment>
            <translation>Ricerca di nuovi moduli di controllo accessi</translation>
        </message>
        <message id="kActSetClock">
            <source>Ustaw czas</source>
            <extracomment>Set time</extracomment>
            <translation>Imposta ora</translation>
        </message>
        <message id="kActSetClockHint">
            <source>Przesłanie do modułu czasu z programu</source>
            <extracomment>Send the program's time to the module</extracomment>
            <translation>Invio dell'ora del programma al modulo</translation>
        </message>
        <message id="kActUnblock">
            <source>Odblokuj</source>
            <extracomment>Unblock</extracomment>
            <translation>Sblocca</translation>
        </message>
        <message id="kActControl">
            <source>Kontroluj</source>
            <extracomment>Control</extracomment>
            <translation>Controlla</translation>
        </message>
        <message id="kActDefaults">
            <source>Opcje domyślne</source>
            <extracomment>Set default</extracomment>
            <translation>Predefiniti</translation>
        </message>
        <message id="kActDefaultsHint">
            <source>Ustawienie wartości domyślnych</source>
            <extracomment>Set the default values</extracomment>
            <translation>Impostazione dei valori predefiniti</translation>
        </message>
        <message id="kActEventsHint">
            <source>Zdarzenia z wybranego modułu</source>
            <extracomment>Events of the selected module</extracomment>
            <translation>Eventi del modulo scelto</translation>
        </message>
        <message id="kActModuleStateHint">
            <source>Stany alarmowe</source>
            <extracomment>Alarm states</extracomment>
            <translation>Stati di allarme</translation>
        </message>
        <message id="kActComparison">
            <source>Komparacja</source>
            <extracomment>Comparison</extracomment>
            <translation>Confronto</translation>
        </message>
        <message id="kCopyFrom">
            <source>Kopiowanie parametrów z urządzenia %s do:</source>
            <extracomment>Copy parameters from device %s to:</extracomment>
            <translation>Copia dei parametri dal dispositivo %s a:</translation>
        </message>
        <message id="kCopyAskExisting">
            <source>Urządzenie o podanym adresie już istniejeCzy zmienić parametry tego urządzenia?</source>
            <extracomment>A device with this address already exists
Change the parameters of that device?</extracomment>
            <translation>Esiste già un dispositivo con questo indirizzo
Modificare i parametri di quel dispositivo?</translation>
        </message>
        <message id="kRegAskFactory">
            <source>Wykryto moduł kontrolera przejścia z ustawieniami fabrycznymi.Czy dodać go do systemu?</source>
            <extracomment>An access controller module with factory settings was found.
Add it to the system?</extracomment>
            <translation>È stato rilevato un modulo di controllo varco con le impostazioni di fabbrica.
Aggiungerlo al sistema?</translation>
        </message>
        <message id="kRegAskForeign">
            <source>Wykryty moduł należy do innej konfiguracji.Czy ustawić wartości domyślne i dodać go do obecnej struktury?Ustawienie wartości domyślnych spowoduje utratę danych zapisanych w module.</source>
            <extracomment>The module found belongs to another configuration.
Set the default values and add it to the present structure?
Setting the default values will erase the data stored in the module.</extracomment>
            <translation>Il modulo rilevato appartiene a un'altra configurazione.
Impostare i valori predefiniti e aggiungerlo alla struttura attuale?
L'impostazione dei valori predefiniti cancellerà i dati memorizzati nel modulo.</translation>
        </message>
        <message id="kRegAskSerialDiffers">
            <source>Moduł o takim adresie jest już zarejestrowany!Jeśli chcesz zastąpić zainstalowany już moduł wykrytym urządzeniem muszą w nim zostać ustawione wartości domyślne.Czy ustawić wartości domyślne i dodać wykryty moduł?</source>
            <extracomment>A module with this address is already registered!
To replace the installed module with the device found, 
the default values must be set in it.
Set the default values and add the module found?</extracomment>
            <translation>Un modulo con questo indirizzo è già registrato!
Per sostituire il modulo installato con il dispositivo rilevato 
è necessario impostarvi i valori predefiniti.
Impostare i valori predefiniti e aggiungere il modulo rilevato?</translation>
        </message>
        <message id="kRegAskNotRegistered">
            <source>Ten moduł nie jest jeszcze zarejestrowanyCzy dokonać jego rejestracji?</source>
            <extracomment>This module is not registered yet
Register it?</extracomment>
            <translation>Questo modulo non è ancora registrato
Registrarlo?</translation>
        </message>
        <message id="kAskDefaults">
            <source>Czy chcesz ustawić parametry domyślne?</source>
            <extracomment>Do you want to set default parameters?</extracomment>
            <translation>Impostare i parametri predefiniti?</translation>
        </message>
        <message id="kRegAllWarning">
            <source>W modułach, które posiadają inny identyfikator systemu, zostaną skasowane wszystkie dane.Zostaną przywrócone ustawienia fabryczne.</source>
            <extracomment>All data will be erased in the modules that have another system identifier.
The factory settings will be restored.</extracomment>
            <translation>Nei moduli con un altro identificativo del sistema tutti i dati saranno cancellati.
Verranno ripristinate le impostazioni di fabbrica.</translation>
        </message>
        <message id="kRegAllAsk">
            <source>Czy zarejestrować wszystkie moduły?</source>
            <extracomment>Register all modules?</extracomment>
            <translation>Registrare tutti i moduli?</translation>
        </message>
        <message id="kDoorAskOff">
            <source>Czy na pewno wyłączyć odblokowanie przejścia?</source>
            <extracomment>End the door unblocking?</extracomment>
            <translation>Terminare lo sblocco del varco?</translation>
        </message>
        <message id="kDoorAskOn">
            <source>Czy na pewno włączyć odblokowanie przejścia?</source>
            <extracomment>Start the door unblocking?</extracomment>
            <translation>Avviare lo sblocco del varco?</translation>
        </message>
        <message id="kFirmwareDiffers">
            <source>Różne wersje oprogramowania modułów!</source>
            <extracomment>Different versions of modules firmware</extracomment>
            <translation>Versioni diverse del firmware dei moduli!</translation>
        </message>
        <message id="kLoadingModules">
            <source>Trwa ładowanie danych</source>
            <extracomment>Loading data</extracomment>
            <translation>Caricamento dei dati</translation>
        </message>
        <message id="kVoltage">
            <source>Napięcie %s V DC</source>
            <extracomment>Voltage %s V DC</extracomment>
            <translation>Tensione %s V DC</translation>
        </message>
        <message id="kCardReader">
            <source>Czytnik kart</source>
            <extracomment>The card reader</extracomment>
            <translation>Lettore di tessere</translation>
        </message>
        <message id="kLastWriteDone">
            <source> %s wykonano zapis danych do modułu</source>
            <extracomment> %s data written in module</extracomment>
            <translation> %s dati scritti nel modulo</translation>
        </message>
        <message id="kLastReadDone">
            <source> %s wykonano odczyt danych z modułu</source>
            <extracomment> %s data read from module</extracomment>
            <translation> %s dati letti dal modulo</translation>
        </message>
        <message id="kCmpOptionsPanel">
            <source>Porównanie opcji</source>
            <extracomment>Options comparison</extracomment>
            <translation>Confronto delle opzioni</translation>
        </message>
        <message id="kCmpSchedulesPanel">
            <source>Porównanie harmonogramów</source>
            <extracomment>Schedules comparison</extracomment>
            <translation>Confronto dei programmi orari</translation>
        </message>
        <message id="kCmpUsersPanel">
            <source>Porównanie danych użytkowników</source>
            <extracomment>Users data comparison</extracomment>
            <translation>Confronto dei dati degli utenti</translation>
        </message>
        <message id="kCmpColProgram">
            <source>Dane programu</source>
            <extracomment>Program data</extracomment>
            <translation>Dati del programma</translation>
        </message>
        <message id="kCmpColDiff">
            <source>&lt;&gt;</source>
            <extracomment>&lt;&gt;</extracomment>
            <translation>&lt;&gt;</translation>
        </message>
        <message id="kCmpColModule">
            <source>Dane modułu</source>
            <extracomment>Module data</extracomment>
            <translation>Dati del modulo</translation>
        </message>
        <message id="kCmpDetails">
            <source>Szczegóły</source>
            <extracomment>Details</extracomment>
            <translation>Dettagli</translation>
        </message>
        <message id="kCmpToProgram">
            <source>Do programu</source>
            <extracomment>To the program</extracomment>
            <translation>Al programma</translation>
        </message>
        <message id="kCmpToModule">
            <source>Do modułu</source>
            <extracomment>To the module</extracomment>
            <translation>Al modulo</translation>
        </message>
        <message id="kCmpAllToProgram">
            <source>Wszystkie do programu</source>
            <extracomment>All to the program</extracomment>
            <translation>Tutto al programma</translation>
        </message>
        <message id="kCmpAllToModule">
            <source>Wszystkie do modułu</source>
            <extracomment>All to the module</extracomment>
            <translation>Tutto al modulo</translation>
        </message>
        <message id="kNonSyncRefresh">
            <source>Odśwież</source>
            <extracomment>Refresh</extracomment>
            <translation>Aggiorna</translation>
        </message>
        <message id="kNonSyncCompare">
            <source>Komparacja</source>
            <extracomment>Comparison</extracomment>
            <translation>Confronto</translation>
        </message>
        <message id="kNonSyncColAddress">
            <source>Adr.</source>
            <extracomment>Addr.</extracomment>
            <translation>Ind.</translation>
        </message>
        <message id="kRegisterWarning">
            <source>W modułach, które posiadają inny identyfikator systemu, zostaną skasowane wszystkie dane.Zostaną przywrócone ustawienia fabryczne.</source>
            <extracomment>All data will be erased in the modules that have another system identifier.
The factory settings will be restored.</extracomment>
            <translation>Nei moduli con un altro identificativo del sistema tutti i dati saranno cancellati.
Verranno ripristinate le impostazioni di fabbrica.</translation>
        </message>
        <message id="kRegisterModuleAsk">
            <source>Czy zarejestrować moduł %s?</source>
            <extracomment>Register module %s?</extracomment>
            <translation>Registrare il modulo %s?</translation>
        </message>
        <message id="kRegisterYes">
            <source>Tak</source>
            <extracomment>Yes</extracomment>
            <translation>Sì</translation>
        </message>
        <message id="kRegisterYesToAll">
            <source>Tak na wszystkie</source>
            <extracomment>Yes to all</extracomment>
            <translation>Sì a tutti</translation>
        </message>
        <message id="kRegisterSkip">
            <source>Pomiń</source>
            <extracomment>Skip</extracomment>
            <translation>Salta</translation>
        </message>
        <message id="kRegisterNo">
            <source>Nie</source>
            <extracomment>No</extracomment>
            <translation>No</translation>
        </message>
        <message id="kRegisterAskAll">
            <source>Czy zarejestrować wszystkie moduły?</source>
            <extracomment>Register all modules?</extracomment>
            <translation>Registrare tutti i moduli?</translation>
        </message>
        <message id="kRegisterSkipped">
            <source>Pominięto rejestrację modułu</source>
            <extracomment>Module registration skipped</extracomment>
            <translation>Registrazione del modulo saltata</translation>
        </message>
        <message id="kPanelTabGeneral">
            <source>Ogólne</source>
            <extracomment>General</extracomment>
            <translation>Generale</translation>
        </message>
        <message id="kPanelTabOutputs">
            <source>Wyjścia</source>
            <extracomment>Outputs</extracomment>
            <translation>Uscite</translation>
        </message>
        <message id="kPanelTabDoor">
            <source>Przejście</source>
            <extracomment>Door</extracomment>
            <translation>Varco</translation>
        </message>
        <message id="kPanelTabAdditional">
            <source>Dodatkowe</source>
            <extracomment>Additional</extracomment>
            <translation>Aggiuntive</translation>
        </message>
        <message id="kPanelTabLcd">
            <source>LCD</source>
            <extracomment>LCD</extracomment>
            <translation>LCD</translation>
        </message>
        <message id="kPanelTabSummer">
            <source>Czas letni</source>
            <extracomment>Summer time</extracomment>
            <translation>Ora legale</translation>
        </message>
        <message id="kPanelDescription">
            <source>Opis</source>
            <extracomment>Description</extracomment>
            <translation>Descrizione</translation>
        </message>
        <message id="kPanelInputs">
            <source>Wejścia</source>
            <extracomment>Inputs</extracomment>
            <translation>Ingressi</translation>
        </message>
        <message id="kPanelInputN">
            <source>Wejście %d</source>
            <extracomment>Input %d</extracomment>
            <translation>Ingresso %d</translation>
        </message>
        <message id="kPanelNormallyOpen">
            <source>NO</source>
            <extracomment>NO</extracomment>
            <translation>NA</translation>
        </message>
        <message id="kPanelNormallyClosed">
            <source>NC</source>
            <extracomment>NC</extracomment>
            <translation>NC</translation>
        </message>
        <message id="kPanelSensitivity">
            <source>Czułość</source>
            <extracomment>Sensitivity</extracomment>
            <translation>Sensibilità</translation>
        </message>
        <message id="kPanelOutputN">
            <source>Wyjście %d</source>
            <extracomment>Output %d</extracomment>
            <translation>Uscita %d</translation>
        </message>
        <message id="kPanelOutputTime">
            <source>Czas działania</source>
            <extracomment>Operating time</extracomment>
            <translation>Tempo di attivazione</translation>
        </message>
        <message id="kPanelSeconds">
            <source>sekundy</source>
            <extracomment>seconds</extracomment>
            <translation>secondi</translation>
        </message>
        <message id="kPanelMinutes">
            <source>minuty</source>
            <extracomment>minutes</extracomment>
            <translation>minuti</translation>
        </message>
        <message id="kPanelPolarity">
            <source>Odwrócona polaryzacja</source>
            <extracomment>Reversed polarity</extracomment>
            <translation>Polarità invertita</translation>
        </message>
        <message id="kPanelTriggerFirst">
            <source>Wejście siłowe</source>
            <extracomment>Forced entry</extracomment>
            <translation>Ingresso forzato</translation>
        </message>
        <message id="kPanelTrigger1">
            <source>Zbyt długo otwarte drzwi</source>
            <extracomment>Door open too long</extracomment>
            <translation>Porta aperta troppo a lungo</translation>
        </message>
        <message id="kPanelTrigger2">
            <source>Skanowanie</source>
            <extracomment>Scanning</extracomment>
            <translation>Scansione</translation>
        </message>
        <message id="kPanelTrigger3">
            <source>Brak obecności terminala</source>
            <extracomment>No terminal presence</extracomment>
            <translation>Assenza del terminale</translation>
        </message>
        <message id="kPanelTrigger4">
            <source>Stan drzwi</source>
            <extracomment>Door state</extracomment>
            <translation>Stato della porta</translation>
        </message>
        <message id="kPanelTrigger5">
            <source>Sygnał dzwonka</source>
            <extracomment>Bell signal</extracomment>
            <translation>Segnale del campanello</translation>
        </message>
        <message id="kPanelTrigger6">
            <source>Brak zasilania AC</source>
            <extracomment>AC power loss</extracomment>
            <translation>Mancanza alimentazione AC</translation>
        </message>
        <message id="kPanelTrigger7">
            <source>Niski stan akumulatora</source>
            <extracomment>Low battery</extracomment>
            <translation>Batteria scarica</translation>
        </message>
        <message id="kPanelTrigger8">
            <source>Otwarte drzwi</source>
            <extracomment>Door open</extracomment>
            <translation>Porta aperta</translation>
        </message>
        <message id="kPanelTrigger9">
            <source>Sabotaż</source>
            <extracomment>Tamper</extracomment>
            <translation>Manomissione</translation>
        </message>
        <message id="kPanelTrigger10">
            <source>Dostęp z terminala A</source>
            <extracomment>Access from terminal A</extracomment>
            <translation>Accesso dal terminale A</translation>
        </message>
        <message id="kPanelTrigger11">
            <source>Dostęp z terminala B</source>
            <extracomment>Access from terminal B</extracomment>
            <translation>Accesso dal terminale B</translation>
        </message>
        <message id="kPanelAccessTime">
            <source>Czas dostępu [s]</source>
            <extracomment>Access time [s]</extracomment>
            <translation>Tempo di accesso [s]</translation>
        </message>
        <message id="kPanelDoorOpenTime">
            <source>Maksymalny czas otwarcia drzwi [s]</source>
            <extracomment>Maximum door open time [s]</extracomment>
            <translation>Tempo max. di apertura porta [s]</translation>
        </message>
        <message id="kPanelRelayOffOpening">
            <source>Wyłącz przekaźnik po otwarciu drzwi</source>
            <extracomment>Switch the relay off when the door opens</extracomment>
            <translation>Disattiva il relè all'apertura della porta</translation>
        </message>
        <message id="kPanelRelayOffClosing">
            <source>Wyłącz przekaźnik po zamknięciu drzwi</source>
            <extracomment>Switch the relay off when the door closes</extracomment>
            <translation>Disattiva il relè alla chiusura della porta</translation>
        </message>
        <message id="kPanelUnblocking">
            <source>Odblokowanie przejścia</source>
            <extracomment>Door unblocking</extracomment>
            <translation>Sblocco del varco</translation>
        </message>
        <message id="kPanelBlocking">
            <source>Zablokowanie przejścia</source>
            <extracomment>Door blocking</extracomment>
            <translation>Blocco del varco</translation>
        </message>
        <message id="kPanelByTime">
            <source>Czas</source>
            <extracomment>Time</extracomment>
            <translation>Tempo</translation>
        </message>
        <message id="kPanelBySchedule">
            <source>Harmonogram</source>
            <extracomment>Schedule</extracomment>
            <translation>Programma orario</translation>
        </message>
        <message id="kPanelStart">
            <source>Początek</source>
            <extracomment>Start</extracomment>
            <translation>Inizio</translation>
        </message>
        <message id="kPanelEnd">
            <source>Koniec</source>
            <extracomment>End</extracomment>
            <translation>Fine</translation>
        </message>
        <message id="kPanelDoorStatusControl">
            <source>Kontrola czujnika otwarcia drzwi</source>
            <extracomment>Door open sensor check</extracomment>
            <translation>Controllo del sensore di apertura porta</translation>
        </message>
        <message id="kPanelUnauthorisedEvent">
            <source>Zdarzenie przy otwarciu bez autoryzacji</source>
            <extracomment>Event on opening without authorisation</extracomment>
            <translation>Evento all'apertura senza autorizzazione</translation>
        </message>
        <message id="kPanelUnauthorisedAlarm">
            <source>Alarm przy otwarciu bez autoryzacji</source>
            <extracomment>Alarm on opening without authorisation</extracomment>
            <translation>Allarme all'apertura senza autorizzazione</translation>
        </message>
        <message id="kPanelAntiScanner">
            <source>Antyskaner</source>
            <extracomment>Anti-scanner</extracomment>
            <translation>Anti-scanner</translation>
        </message>
        <message id="kPanelPresenceA">
            <source>Kontrola obecności terminala A</source>
            <extracomment>Presence control of terminal A</extracomment>
            <translation>Controllo presenza del terminale A</translation>
        </message>
        <message id="kPanelPresenceB">
            <source>Kontrola obecności terminala B</source>
            <extracomment>Presence control of terminal B</extracomment>
            <translation>Controllo presenza del terminale B</translation>
        </message>
        <message id="kPanelAntiPassback">
            <source>Anti-passback</source>
            <extracomment>Anti-passback</extracomment>
            <translation>Anti-passback</translation>
        </message>
        <message id="kPanelEventOnly">
            <source>Tylko zdarzenie</source>
            <extracomment>Event only</extracomment>
            <translation>Solo evento</translation>
        </message>
        <message id="kPanelDailyReset">
            <source>Codzienne kasowanie</source>
            <extracomment>Daily reset</extracomment>
            <translation>Azzeramento giornaliero</translation>
        </message>
        <message id="kPanelTimePattern">
            <source>Wzorzec czasu</source>
            <extracomment>Time pattern</extracomment>
            <translation>Riferimento orario</translation>
        </message>
        <message id="kPanelTimePatternTaken">
            <source>Opcja jest już załączona w module o adresie </source>
            <extracomment>The option is already switched on in the module of address </extracomment>
            <translation>L'opzione è già attiva nel modulo con indirizzo </translation>
        </message>
        <message id="kPanelTimePatternAsk">
            <source>Czy wyłączyć tę opcję w innych modułach?</source>
            <extracomment>Switch this option off in the other modules?</extracomment>
            <translation>Disattivare questa opzione negli altri moduli?</translation>
        </message>
        <message id="kPanelAcLossDelay">
            <source>Opóźnienie zgłoszenia braku zasilania AC [min]</source>
            <extracomment>AC power loss report delay [min]</extracomment>
            <translation>Ritardo segnalazione mancanza AC [min]</translation>
        </message>
        <message id="kPanelClockCorrection">
            <source>Korekcja zegara [s]</source>
            <extracomment>Clock correction [s]</extracomment>
            <translation>Correzione dell'orologio [s]</translation>
        </message>
        <message id="kPanelOnDutyPassage">
            <source>Przejście dyżurne</source>
            <extracomment>On-duty passage</extracomment>
            <translation>Varco di servizio</translation>
        </message>
        <message id="kPanelNameOnLcd">
            <source>Nazwa użytkownika na LCD</source>
            <extracomment>User name on the LCD</extracomment>
            <translation>Nome utente sul LCD</translation>
        </message>
        <message id="kPanelNameOnSecondLcd">
            <source>Nazwa użytkownika na drugim LCD</source>
            <extracomment>User name on the second LCD</extracomment>
            <translation>Nome utente sul secondo LCD</translation>
        </message>
        <message id="kPanelTimeFormat">
            <source>Format czasu</source>
            <extracomment>Time format</extracomment>
            <translation>Formato dell'ora</translation>
        </message>
        <message id="kPanelTimeFormatFirst">
            <source>gg:mm</source>
            <extracomment>hh:mm</extracomment>
            <translation>hh:mm</translation>
        </message>
        <message id="kPanelTimeFormat1">
            <source>gg:mm:ss</source>
            <extracomment>hh:mm:ss</extracomment>
            <translation>hh:mm:ss</translation>
        </message>
        <message id="kPanelTimeFormat2">
            <source>dd mmm rr, gg:mm</source>
            <extracomment>dd mmm yy, hh:mm</extracomment>
            <translation>gg mmm aa, hh:mm</translation>
        </message>
        <message id="kPanelTimeFormat3">
            <source>dd mmm, gg:mm:ss</source>
            <extracomment>dd mmm, hh:mm:ss</extracomment>
            <translation>gg mmm, hh:mm:ss</translation>
        </message>
        <message id="kPanelTimeFormat4">
            <source>dd.mm.rr, gg:mm</source>
            <extracomment>dd.mm.yy, hh:mm</extracomment>
            <translation>gg.mm.aa, hh:mm</translation>
        </message>
        <message id="kPanelTimeFormat5">
            <source>dd.mm.rrrr, gg:mm</source>
            <extracomment>dd.mm.yyyy, hh:mm</extracomment>
            <translation>gg.mm.aaaa, hh:mm</translation>
        </message>
        <message id="kPanelTimeFormat6">
            <source>DoW dd mmm, gg:mm</source>
            <extracomment>DoW dd mmm, hh:mm</extracomment>
            <translation>GdS gg mmm, hh:mm</translation>
        </message>
        <message id="kPanelBacklightA">
            <source>Podświetlenie A</source>
            <extracomment>Backlight A</extracomment>
            <translation>Retroilluminazione A</translation>
        </message>
        <message id="kPanelBacklightB">
            <source>Podświetlenie B</source>
            <extracomment>Backlight B</extracomment>
            <translation>Retroilluminazione B</translation>
        </message>
        <message id="kPanelBacklightFirst">
            <source>Wyłączone</source>
            <extracomment>Off</extracomment>
            <translation>Spenta</translation>
        </message>
        <message id="kPanelBacklight1">
            <source>Auto</source>
            <extracomment>Auto</extracomment>
            <translation>Auto</translation>
        </message>
        <message id="kPanelBacklight2">
            <source>Stałe</source>
            <extracomment>Permanent</extracomment>
            <translation>Fissa</translation>
        </message>
        <message id="kPanelKeypad">
            <source>Dostęp z klawiatury</source>
            <extracomment>Keypad access</extracomment>
            <translation>Accesso da tastiera</translation>
        </message>
        <message id="kPanelKeypadFirst">
            <source>Karta lub kod</source>
            <extracomment>Card or code</extracomment>
            <translation>Tessera o codice</translation>
        </message>
        <message id="kPanelKeypad1">
            <source>Tylko karta</source>
            <extracomment>Card only</extracomment>
            <translation>Solo tessera</translation>
        </message>
        <message id="kPanelKeypad2">
            <source>Tylko kod</source>
            <extracomment>Code only</extracomment>
            <translation>Solo codice</translation>
        </message>
        <message id="kPanelKeypad3">
            <source>Karta i kod</source>
            <extracomment>Card and code</extracomment>
            <translation>Tessera e codice</translation>
        </message>
        <message id="kPanelTransmission">
            <source>Format transmisji</source>
            <extracomment>Transmission format</extracomment>
            <translation>Formato di trasmissione</translation>
        </message>
        <message id="kPanelTerminalA">
            <source>Terminal A</source>
            <extracomment>Terminal A</extracomment>
            <translation>Terminale A</translation>
        </message>
        <message id="kPanelTerminalB">
            <source>Terminal B</source>
            <extracomment>Terminal B</extracomment>
            <translation>Terminale B</translation>
        </message>
        <message id="kPanelFormatFirst">
            <source>EM Marin</source>
            <extracomment>EM Marin</extracomment>
            <translation>EM Marin</translation>
        </message>
        <message id="kPanelFormat1">
            <source>Wiegand 26 bit</source>
            <extracomment>Wiegand 26 bit</extracomment>
            <translation>Wiegand 26 bit</translation>
        </message>
        <message id="kPanelFormat2">
            <source>Dallas</source>
            <extracomment>Dallas</extracomment>
            <translation>Dallas</translation>
        </message>
        <message id="kPanelSummerMode">
            <source>Tryb</source>
            <extracomment>Mode</extracomment>
            <translation>Modalità</translation>
        </message>
        <message id="kPanelSummerModeFirst">
            <source>Bez korekty</source>
            <extracomment>No correction</extracomment>
            <translation>Nessuna correzione</translation>
        </message>
        <message id="kPanelSummerMode1">
            <source>Według zasad UE</source>
            <extracomment>By EU rules</extracomment>
            <translation>Secondo le regole UE</translation>
        </message>
        <message id="kPanelSummerMode2">
            <source>O jedną godzinę według dat</source>
            <extracomment>By one hour on dates</extracomment>
            <translation>Di un'ora secondo le date</translation>
        </message>
        <message id="kPanelSummerMode3">
            <source>O dwie godziny według dat</source>
            <extracomment>By two hours on dates</extracomment>
            <translation>Di due ore secondo le date</translation>
        </message>
        <message id="kPanelSummerStart">
            <source>Początek (dd.mm)</source>
            <extracomment>Start (dd.mm)</extracomment>
            <translation>Inizio (gg.mm)</translation>
        </message>
        <message id="kPanelSummerEnd">
            <source>Koniec (dd.mm)</source>
            <extracomment>End (dd.mm)</extracomment>
            <translation>Fine (gg.mm)</translation>
        </message>
        <message id="kPanelInputItemFormat">
            <source>%00.2d:%s</source>
            <extracomment>%00.2d:%s</extracomment>
            <translation>%00.2d:%s</translation>
        </message>
        <message id="kPanelInputTypeFirst">
            <source>Niewykorzystane</source>
            <extracomment>Disabled</extracomment>
            <translation>Non utilizzato</translation>
        </message>
        <message id="kPanelInputType1">
            <source>Czujnik otwarcia drzwi</source>
            <extracomment>Door status control</extracomment>
            <translation>Sensore di apertura porta</translation>
        </message>
        <message id="kPanelInputType2">
            <source>Przycisk otwarcia</source>
            <extracomment>Unlock button</extracomment>
            <translation>Pulsante di apertura</translation>
        </message>
        <message id="kPanelInputType3">
            <source>Odblokowanie przejścia</source>
            <extracomment>Door unblocking</extracomment>
            <translation>Sblocco del varco</translation>
        </message>
        <message id="kPanelInputType4">
            <source>Zablokowanie przejścia</source>
            <extracomment>Door blocking</extracomment>
            <translation>Blocco del varco</translation>
        </message>
        <message id="kPanelInputType5">
            <source>Czujnik śluzy</source>
            <extracomment>Sluice configuration</extracomment>
            <translation>Sensore bussola</translation>
        </message>
        <message id="kPanelInputType6">
            <source>Pożar - odblokowanie przejścia</source>
            <extracomment>Fire - unblock door</extracomment>
            <translation>Incendio - sblocco del varco</translation>
        </message>
        <message id="kPanelInputType7">
            <source>Alarm - zablokowanie przejścia</source>
            <extracomment>Alarm - block door</extracomment>
            <translation>Allarme - blocco del varco</translation>
        </message>
        <message id="kPanelInputType8">
            <source>Sygnał dzwonka</source>
            <extracomment>Bell signal</extracomment>
            <translation>Segnale del campanello</translation>
        </message>
        <message id="kPanelInputType9">
            <source>Informacja 1</source>
            <extracomment>Information 1</extracomment>
            <translation>Informazione 1</translation>
        </message>
        <message id="kPanelInputType10">
            <source>Informacja 2</source>
            <extracomment>Information 2</extracomment>
            <translation>Informazione 2</translation>
        </message>
        <message id="kPanelInputType11">
            <source>Informacja 3</source>
            <extracomment>Information 3</extracomment>
            <translation>Informazione 3</translation>
        </message>
        <message id="kPanelInputType12">
            <source>Informacja 4</source>
            <extracomment>Information 4</extracomment>
            <translation>Informazione 4</translation>
        </message>
        <message id="kPanelAdditional">
            <source>Opcje dodatkowe</source>
            <extracomment>Additional options</extracomment>
            <translation>Opzioni aggiuntive</translation>
        </message>
        <message id="kPanelWeekly">
            <source>Harmonogram tygodniowy</source>
            <extracomment>Weekly schedule</extracomment>
            <translation>Programma orario settimanale</translation>
        </message>
        <message id="kPanelWeeklyItem">
            <source>%d: %s</source>
            <extracomment>%d: %s</extracomment>
            <translation>%d: %s</translation>
        </message>
        <message id="kCompareOptionN">
            <source>Opcja %s</source>
            <extracomment>Option %s</extracomment>
            <translation>Opzione %s</translation>
        </message>
        <message id="kCompareByteN">
            <source>Bajt %s</source>
            <extracomment>Byte %s</extracomment>
            <translation>Byte %s</translation>
        </message>
        <message id="kCompareSeconds">
            <source>s</source>
            <extracomment>s</extracomment>
            <translation>s</translation>
        </message>
        <message id="kCompareMinutes">
            <source>min</source>
            <extracomment>min</extracomment>
            <translation>min</translation>
        </message>
    </context>
    <context>
        <name>users</name>
        <message id="kUsrAdministrator">
            <source>Administrator</source>
            <extracomment>Administrator</extracomment>
            <translation>Amministratore</translation>
        </message>
        <message id="kUsrDefaultModuleName">
            <source>Użytk.    %00000.5d</source>
            <extracomment>User   %00000.5d </extracomment>
            <translation>Ut.    %00000.5d</translation>
        </message>
        <message id="kUsrLimitReached">
            <source>Nie można dodać użytkownika.Przekroczono limit użytkowników.</source>
            <extracomment>Cannot add a user.
The user limit has been reached.</extracomment>
            <translation>Impossibile aggiungere un utente.
È stato raggiunto il limite di utenti.</translation>
        </message>
        <message id="kUsrNewGroupName">
            <source>Nowa grupa </source>
            <extracomment>New group </extracomment>
            <translation>Nuovo gruppo </translation>
        </message>
        <message id="kUsrAlreadyExists">
            <source>W systemie już istnieje użytkownik %s%s!</source>
            <extracomment>The user %s%s already exists in the system!</extracomment>
            <translation>L'utente %s%s esiste già nel sistema!</translation>
        </message>
        <message id="kUsrSaveData">
            <source>Czy zapisać dane?</source>
            <extracomment>Save data?</extracomment>
            <translation>Salvare i dati?</translation>
        </message>
        <message id="kUsrWarning">
            <source>Uwaga!</source>
            <extracomment>Warning!</extracomment>
            <translation>Attenzione!</translation>
        </message>
        <message id="kUsrCsvNoHeader">
            <source>Plik nie zawiera wiersza nagłówka</source>
            <extracomment>The file has no header row</extracomment>
            <translation>Il file non ha una riga di intestazione</translation>
        </message>
        <message id="kUsrCsvUnknownColumn">
            <source>Nieznana kolumna &quot;%s&quot;</source>
            <extracomment>Unknown column &quot;%s&quot;</extracomment>
            <translation>Colonna sconosciuta &quot;%s&quot;</translation>
        </message>
        <message id="kUsrCsvDuplicateColumn">
            <source>Kolumna &quot;%s&quot; występuje dwa razy</source>
            <extracomment>The column &quot;%s&quot; appears twice</extracomment>
            <translation>La colonna &quot;%s&quot; compare due volte</translation>
        </message>
        <message id="kUsrCsvTooManyCells">
            <source>Więcej komórek niż kolumn nagłówka</source>
            <extracomment>More cells than header columns</extracomment>
            <translation>Più celle che colonne dell'intestazione</translation>
        </message>
        <message id="kUsrCsvNotUtf8">
            <source>Tekst nie jest w kodowaniu UTF-8</source>
            <extracomment>The text is not in UTF-8 encoding</extracomment>
            <translation>Il testo non è nella codifica UTF-8</translation>
        </message>
        <message id="kUsrCsvBadId">
            <source>Niepoprawny identyfikator &quot;%s&quot; (1-65534)</source>
            <extracomment>Invalid identifier &quot;%s&quot; (1-65534)</extracomment>
            <translation>Identificativo non valido &quot;%s&quot; (1-65534)</translation>
        </message>
        <message id="kUsrCsvIdRepeated">
            <source>Użytkownik %d występuje we wcześniejszym wierszu %d</source>
            <extracomment>User %d appears in the earlier row %d</extracomment>
            <translation>L'utente %d compare nella riga precedente %d</translation>
        </message>
        <message id="kUsrCsvCodeLength">
            <source>Kod musi mieć od 4 do 12 cyfr</source>
            <extracomment>Code should be 4 - 12 digits length</extracomment>
            <translation>Il codice deve avere da 4 a 12 cifre</translation>
        </message>
        <message id="kUsrCsvMixedSeparators">
            <source>Wiersz rozdzielony znakiem &quot;%s&quot;, a nagłówek znakiem &quot;%s&quot;</source>
            <extracomment>Row separated by &quot;%s&quot;, but the header by &quot;%s&quot;</extracomment>
            <translation>Riga separata da &quot;%s&quot;, ma l'intestazione da &quot;%s&quot;</translation>
        </message>
        <message id="kUsrCsvCardFormat">
            <source>Niepoprawny numer karty &quot;%s&quot; (10 cyfr szesnastkowych, &quot;*&quot; przed pastylką)</source>
            <extracomment>Invalid card number &quot;%s&quot; (10 hexadecimal digits, &quot;*&quot; before an iButton)</extracomment>
            <translation>Numero di tessera non valido &quot;%s&quot; (10 cifre esadecimali, &quot;*&quot; prima di un iButton)</translation>
        </message>
        <message id="kUsrCsvCardHeld">
            <source>Karta %s należy już do użytkownika %d</source>
            <extracomment>The card %s already belongs to user %d</extracomment>
            <translation>La tessera %s appartiene già all'utente %d</translation>
        </message>
        <message id="kUsrCsvCardEarlier">
            <source>Karta %s występuje we wcześniejszym wierszu %d</source>
            <extracomment>The card %s appears in the earlier row %d</extracomment>
            <translation>La tessera %s compare nella riga precedente %d</translation>
        </message>
        <message id="kUsrCsvCodeHeld">
            <source>Kod należy już do użytkownika %d</source>
            <extracomment>The code already belongs to user %d</extracomment>
            <translation>Il codice appartiene già all'utente %d</translation>
        </message>
        <message id="kUsrCsvCodeEarlier">
            <source>Kod występuje we wcześniejszym wierszu %d</source>
            <extracomment>The code appears in the earlier row %d</extracomment>
            <translation>Il codice compare nella riga precedente %d</translation>
        </message>
        <message id="kUsrCsvNameHeld">
            <source>Nazwa &quot;%s&quot; należy już do użytkownika %d</source>
            <extracomment>The name &quot;%s&quot; already belongs to user %d</extracomment>
            <translation>Il nome &quot;%s&quot; appartiene già all'utente %d</translation>
        </message>
        <message id="kUsrCsvNameEarlier">
            <source>Nazwa &quot;%s&quot; występuje we wcześniejszym wierszu %d</source>
            <extracomment>The name &quot;%s&quot; appears in the earlier row %d</extracomment>
            <translation>Il nome &quot;%s&quot; compare nella riga precedente %d</translation>
        </message>
        <message id="kUsrCsvUnknownModule">
            <source>Nieznany moduł &quot;%s&quot;</source>
            <extracomment>Unknown module &quot;%s&quot;</extracomment>
            <translation>Modulo sconosciuto &quot;%s&quot;</translation>
        </message>
        <message id="kUsrCsvUnknownGroup">
            <source>Nieznana grupa &quot;%s&quot;</source>
            <extracomment>Unknown group &quot;%s&quot;</extracomment>
            <translation>Gruppo sconosciuto &quot;%s&quot;</translation>
        </message>
        <message id="kUsrCsvUnknownSchedule">
            <source>Nieznany schemat tygodniowy &quot;%s&quot;</source>
            <extracomment>Unknown weekly schedule &quot;%s&quot;</extracomment>
            <translation>Programma orario settimanale sconosciuto &quot;%s&quot;</translation>
        </message>
        <message id="kUsrCsvBadRights">
            <source>Niepoprawne uprawnienia &quot;%s&quot; (litery A, P, K)</source>
            <extracomment>Invalid rights &quot;%s&quot; (letters A, P, K)</extracomment>
            <translation>Diritti non validi &quot;%s&quot; (lettere A, P, K)</translation>
        </message>
        <message id="kUsrCsvBadLimit">
            <source>Niepoprawny limit wejść &quot;%s&quot; (0-254 lub &quot;-&quot;)</source>
            <extracomment>Invalid entry limit &quot;%s&quot; (0-254 or &quot;-&quot;)</extracomment>
            <translation>Limite di ingressi non valido &quot;%s&quot; (0-254 o &quot;-&quot;)</translation>
        </message>
        <message id="kUsrCsvAdminFixed">
            <source>Użytkownikowi 00001 nie można odebrać obecności ani uprawnień A i K</source>
            <extracomment>User 00001 cannot lose presence nor the rights A and K</extracomment>
            <translation>All'utente 00001 non si possono togliere né la presenza né i diritti A e K</translation>
        </message>
        <message id="kUsrCsvListFull">
            <source>Przekroczono limit użytkowników</source>
            <extracomment>The user limit has been reached</extracomment>
            <translation>È stato raggiunto il limite di utenti</translation>
        </message>
        <message id="kUsrCsvEmptyName">
            <source>Niepoprawna nazwa uzytkownika</source>
            <extracomment>Incorrect user name</extracomment>
            <translation>Nome utente non valido</translation>
        </message>
        <message id="kUsrCsvUnclosedQuote">
            <source>Niezamknięty cudzysłów</source>
            <extracomment>Unclosed quotation mark</extracomment>
            <translation>Virgolette non chiuse</translation>
        </message>
        <message id="kUsrCsvAdminGroup">
            <source>Użytkownik 00001 nie może należeć do grupy</source>
            <extracomment>User 00001 cannot belong to a group</extracomment>
            <translation>L'utente 00001 non può appartenere a un gruppo</translation>
        </message>
        <message id="kUsrCliRemoved">
            <source>Użytkownik %d usunięty</source>
            <extracomment>User %d removed</extracomment>
            <translation>Utente %d eliminato</translation>
        </message>
        <message id="kUsrCliWithdrawn">
            <source>Użytkownik %d zostanie usunięty z modułów przy zapisie</source>
            <extracomment>User %d will be removed from the modules at the next write</extracomment>
            <translation>L'utente %d sarà eliminato dai moduli alla prossima scrittura</translation>
        </message>
        <message id="kUsrCliAdminKept">
            <source>Użytkownika 00001 nie można usunąć</source>
            <extracomment>User 00001 cannot be removed</extracomment>
            <translation>L'utente 00001 non può essere eliminato</translation>
        </message>
        <message id="kUsrCliNoUser">
            <source>Brak użytkownika %d</source>
            <extracomment>No user %d</extracomment>
            <translation>Nessun utente %d</translation>
        </message>
        <message id="kUsrCliAdded">
            <source>Dodano użytkownika %d</source>
            <extracomment>User %d added</extracomment>
            <translation>Utente %d aggiunto</translation>
        </message>
        <message id="kUsrCliImportRefused">
            <source>Import przerwany: %d błędny wiersz, plik nie został zmieniony|Import przerwany: %d błędne wiersze, plik nie został zmieniony|Import przerwany: %d błędnych wierszy, plik nie został zmieniony</source>
            <extracomment>Import stopped: %d faulty row, the file was not changed|Import stopped: %d faulty rows, the file was not changed</extracomment>
            <translation>Importazione interrotta: %d riga errata, il file non è stato modificato|Importazione interrotta: %d righe errate, il file non è stato modificato</translation>
        </message>
        <message id="kUsrCliImported">
            <source>Zaimportowano: dodanych %d, zmienionych %d, bez zmian %d</source>
            <extracomment>Imported: %d added, %d changed, %d unchanged</extracomment>
            <translation>Importati: %d aggiunti, %d modificati, %d invariati</translation>
        </message>
        <message id="kUsrCliDryRun">
            <source>Podgląd: dodanych %d, zmienionych %d, bez zmian %d (nic nie zapisano)</source>
            <extracomment>Preview: %d added, %d changed, %d unchanged (nothing saved)</extracomment>
            <translation>Anteprima: %d aggiunti, %d modificati, %d invariati (nulla salvato)</translation>
        </message>
        <message id="kUfCsv">
            <source>CSV</source>
            <extracomment>CSV</extracomment>
            <translation>CSV</translation>
        </message>
        <message id="kUfCsvImport">
            <source>Import użytkowników z pliku CSV...</source>
            <extracomment>Import users from a CSV file...</extracomment>
            <translation>Importa utenti da un file CSV...</translation>
        </message>
        <message id="kUfCsvExport">
            <source>Eksport użytkowników do pliku CSV...</source>
            <extracomment>Export users to a CSV file...</extracomment>
            <translation>Esporta utenti in un file CSV...</translation>
        </message>
        <message id="kUfCsvFilter">
            <source>Pliki CSV (*.csv)</source>
            <extracomment>CSV files (*.csv)</extracomment>
            <translation>File CSV (*.csv)</translation>
        </message>
        <message id="kUfImportTitle">
            <source>Import użytkowników: podgląd</source>
            <extracomment>Users import: preview</extracomment>
            <translation>Importazione utenti: anteprima</translation>
        </message>
        <message id="kUfImportApply">
            <source>Importuj</source>
            <extracomment>Import</extracomment>
            <translation>Importa</translation>
        </message>
        <message id="kUfImportErrors">
            <source>%d wiersz z błędem: nic nie zostanie zaimportowane, popraw plik i wczytaj go ponownie|%d wiersze z błędami: nic nie zostanie zaimportowane, popraw plik i wczytaj go ponownie|%d wierszy z błędami: nic nie zostanie zaimportowane, popraw plik i wczytaj go ponownie</source>
            <extracomment>%d row with an error: nothing will be imported, correct the file and load it again|%d rows with errors: nothing will be imported, correct the file and load it again</extracomment>
            <translation>%d riga con un errore: non verrà importato nulla, correggere il file e caricarlo di nuovo|%d righe con errori: non verrà importato nulla, correggere il file e caricarlo di nuovo</translation>
        </message>
        <message id="kUfCsvCannotRead">
            <source>Nie można odczytać pliku %s</source>
            <extracomment>The file %s cannot be read</extracomment>
            <translation>Impossibile leggere il file %s</translation>
        </message>
        <message id="kUfCsvCannotWrite">
            <source>Nie można zapisać pliku %s</source>
            <extracomment>The file %s cannot be written</extracomment>
            <translation>Impossibile scrivere il file %s</translation>
        </message>
        <message id="kUsrCsvLineAdd">
            <source>wiersz %d: dodanie użytkownika %d%s</source>
            <extracomment>row %d: adding user %d%s</extracomment>
            <translation>riga %d: aggiunta dell'utente %d%s</translation>
        </message>
        <message id="kUsrCsvLineUpdate">
            <source>wiersz %d: zmiana użytkownika %d: %s</source>
            <extracomment>row %d: changing user %d: %s</extracomment>
            <translation>riga %d: modifica dell'utente %d: %s</translation>
        </message>
        <message id="kUsrCsvLineUnchanged">
            <source>wiersz %d: użytkownik %d bez zmian</source>
            <extracomment>row %d: user %d unchanged</extracomment>
            <translation>riga %d: utente %d invariato</translation>
        </message>
        <message id="kUsrCsvLineError">
            <source>wiersz %d: błąd: %s</source>
            <extracomment>row %d: error: %s</extracomment>
            <translation>riga %d: errore: %s</translation>
        </message>
        <message id="kUsrCliIdTaken">
            <source>Użytkownik %d już istnieje</source>
            <extracomment>User %d already exists</extracomment>
            <translation>L'utente %d esiste già</translation>
        </message>
        <message id="kUsrCsvLedgerHeld">
            <source>Nr księgowy %s należy już do użytkownika %d</source>
            <extracomment>The ledger number %s already belongs to user %d</extracomment>
            <translation>Il n. contabile %s appartiene già all'utente %d</translation>
        </message>
        <message id="kUsrCsvLedgerEarlier">
            <source>Nr księgowy %s występuje we wcześniejszym wierszu %d</source>
            <extracomment>The ledger number %s appears in the earlier row %d</extracomment>
            <translation>Il n. contabile %s compare nella riga precedente %d</translation>
        </message>
        <message id="kRdTitle">
            <source>Czytanie karty/pastylki</source>
            <extracomment>Card/iButton reading</extracomment>
            <translation>Lettura tessera/iButton</translation>
        </message>
        <message id="kRdSourceCard">
            <source>Wprowadź nr karty</source>
            <extracomment>Enter the card number</extracomment>
            <translation>Inserire il n. di tessera</translation>
        </message>
        <message id="kRdSourceIButton">
            <source>Wprowadź nr pastylki</source>
            <extracomment>Enter the iButton number</extracomment>
            <translation>Inserire il n. di iButton</translation>
        </message>
        <message id="kRdSourceConverter">
            <source>Konwerter USB &lt;--&gt; RS485</source>
            <extracomment>Converter USB &lt;--&gt; RS 485</extracomment>
            <translation>Convertitore USB &lt;--&gt; RS485</translation>
        </message>
        <message id="kRdHelpStart">
            <source>Wybierz czytnik i naciśnij klawisz Odczyt</source>
            <extracomment>Select reader and press READ button</extracomment>
            <translation>Scegliere il lettore e premere Lettura</translation>
        </message>
        <message id="kRdPresent">
            <source>Przyłóż kartę/pastylkę do czytnika</source>
            <extracomment>Enter the card/iButton to the reader</extracomment>
            <translation>Avvicinare la tessera/l'iButton al lettore</translation>
        </message>
        <message id="kRdNoReader">
            <source>Brak czytnika kart</source>
            <extracomment>The card reader not connect to converter USB &lt;--&gt; RS 485</extracomment>
            <translation>Nessun lettore di tessere</translation>
        </message>
        <message id="kRdTimePresent">
            <source>Upłynął czas na przyłożenie karty/pastylki</source>
            <extracomment>Time for card/iButton entering has passed</extracomment>
            <translation>Il tempo per avvicinare la tessera/l'iButton è scaduto</translation>
        </message>
        <message id="kRdCardTaken">
            <source>Karta już jest obecna w systemie Użytkownik :%s id:%00000.5d</source>
            <extracomment>The card is already present in the system
 User :%s id:%00000.5d</extracomment>
            <translation>La tessera è già presente nel sistema
 Utente :%s id:%00000.5d</translation>
        </message>
        <message id="kRdRemoveCard">
            <source>Cofnij kartę </source>
            <extracomment>Remove card</extracomment>
            <translation>Allontanare la tessera </translation>
        </message>
        <message id="kRdRemoveIButton">
            <source>Cofnij pastylkę </source>
            <extracomment>Remove the iButton</extracomment>
            <translation>Allontanare l'iButton </translation>
        </message>
        <message id="kRdTimeRemove">
            <source>Upłynął czas na cofnięcie karty/pastylki</source>
            <extracomment>Time for card/iButton removing has passed</extracomment>
            <translation>Il tempo per allontanare la tessera/l'iButton è scaduto</translation>
        </message>
        <message id="kRdAgainIButton">
            <source>Przyłóż pastylkę ponownie %s %s</source>
            <extracomment>Enter the iButton again %s %s</extracomment>
            <translation>Avvicinare di nuovo l'iButton %s %s</translation>
        </message>
        <message id="kRdAgainCard">
            <source>Przyłóż kartę ponownie %s %s</source>
            <extracomment>Place card again %s %s</extracomment>
            <translation>Avvicinare di nuovo la tessera %s %s</translation>
        </message>
        <message id="kRdToDallas">
            <source>do czytnika Dallas</source>
            <extracomment>to the Dallas iButton reader</extracomment>
            <translation>al lettore Dallas</translation>
        </message>
        <message id="kRdToHead">
            <source>do głowicy</source>
            <extracomment>to the reader</extracomment>
            <translation>alla testina di lettura</translation>
        </message>
        <message id="kRdToTerminal">
            <source>do terminala</source>
            <extracomment>to the terminal</extracomment>
            <translation>al terminale</translation>
        </message>
        <message id="kRdToWiegand">
            <source>do czytnika Wiegand</source>
            <extracomment>to the Wiegand reader</extracomment>
            <translation>al lettore Wiegand</translation>
        </message>
        <message id="kRdCardOk">
            <source>Karta może być dodana</source>
            <extracomment>Card may be added</extracomment>
            <translation>La tessera può essere aggiunta</translation>
        </message>
        <message id="kRdIButtonOk">
            <source>Pastylka może być dodana</source>
            <extracomment>iButton can be added</extracomment>
            <translation>L'iButton può essere aggiunto</translation>
        </message>
        <message id="kRdOtherCard">
            <source>Przyłożono inną kartę/pastylkę</source>
            <extracomment>Incorrect card/iButton has been entered</extracomment>
            <translation>È stata avvicinata un'altra tessera/un altro iButton</translation>
        </message>
        <message id="kRdUnknownCard">
            <source>Nieznana karta</source>
            <extracomment>Unknown card</extracomment>
            <translation>Tessera sconosciuta</translation>
        </message>
        <message id="kRdUnknownIButton">
            <source>Nieznana pastylka</source>
            <extracomment>Unknown iButton</extracomment>
            <translation>iButton sconosciuto</translation>
        </message>
        <message id="kRdRead">
            <source>Odczyt</source>
            <extracomment>Read</extracomment>
            <translation>Lettura</translation>
        </message>
        <message id="kRdCancel">
            <source>Anuluj</source>
            <extracomment>Cancel</extracomment>
            <translation>Annulla</translation>
        </message>
        <message id="kRdConfirm">
            <source>Zatwierdź</source>
            <extracomment>Confirm</extracomment>
            <translation>Conferma</translation>
        </message>
        <message id="kRdRepeat">
            <source>Powtórz</source>
            <extracomment>Repeat</extracomment>
            <translation>Ripeti</translation>
        </message>
        <message id="kRdSilent">
            <source>Moduł %d nie odpowiada</source>
            <extracomment>Module %d does not answer</extracomment>
            <translation>Il modulo %d non risponde</translation>
        </message>
        <message id="kRdJobRunning">
            <source>Odczyt niemożliwy: trwa przesyłanie danych do modułów</source>
            <extracomment>Reading impossible: data are being sent to the modules</extracomment>
            <translation>Lettura impossibile: invio dei dati ai moduli in corso</translation>
        </message>
        <message id="kRdEmptyId">
            <source>Identyfikator złożony z samych 00 lub FF nie jest kartą</source>
            <extracomment>An identifier of only 00 or FF is no card</extracomment>
            <translation>Un identificativo composto solo da 00 o FF non è una tessera</translation>
        </message>
        <message id="kRdLinkBusy">
            <source>Port jest używany przez inne okno</source>
            <extracomment>The port is used by another window</extracomment>
            <translation>La porta è usata da un'altra finestra</translation>
        </message>
        <message id="kRdPortClosed">
            <source>Port nie jest otwarty</source>
            <extracomment>The port is not open</extracomment>
            <translation>La porta non è aperta</translation>
        </message>
        <message id="kRdConverterSilent">
            <source>Konwerter USB &lt;--&gt; RS485 nie odpowiada</source>
            <extracomment>The USB &lt;--&gt; RS485 converter does not answer</extracomment>
            <translation>Il convertitore USB &lt;--&gt; RS485 non risponde</translation>
        </message>
        <message id="kRdSource">
            <source>Czytnik</source>
            <extracomment>Reader</extracomment>
            <translation>Lettore</translation>
        </message>
        <message id="kRdIdentifier">
            <source>Identyfikator</source>
            <extracomment>Identifier</extracomment>
            <translation>Identificativo</translation>
        </message>
        <message id="kPhAddHint">
            <source>Dodanie fotografii użytkownika</source>
            <extracomment>Adding user's picture</extracomment>
            <translation>Aggiunta della foto dell'utente</translation>
        </message>
        <message id="kPhDeleteHint">
            <source>Usunięcie fotografii użytkownika</source>
            <extracomment>Deleting user's picture</extracomment>
            <translation>Eliminazione della foto dell'utente</translation>
        </message>
        <message id="kPhFileError">
            <source>Błąd otwarcia pliku graficznego!Plik uszkodzony lub nieobługiwany format.</source>
            <extracomment>Error opening the image file!
The file is damaged or its format is not supported.</extracomment>
            <translation>Errore di apertura del file immagine!
File danneggiato o formato non supportato.</translation>
        </message>
        <message id="kPhCameraTitle">
            <source>Fotografia użytkownika</source>
            <extracomment>User picture</extracomment>
            <translation>Foto dell'utente</translation>
        </message>
        <message id="kPhNoCamera">
            <source>Nie można uruchomić kamery!Sprawdź połączenia kablowe i zainstalowane sterowniki urządzenia.</source>
            <extracomment>Cannot start the camera!
Check the cables and the installed device drivers.</extracomment>
            <translation>Impossibile avviare la telecamera!
Controllare i cavi e i driver installati del dispositivo.</translation>
        </message>
        <message id="kPhVideoSettings">
            <source>Ustawienia wideo</source>
            <extracomment>Video settings</extracomment>
            <translation>Impostazioni video</translation>
        </message>
        <message id="kPhCameraSettings">
            <source>Ustawienia kamery</source>
            <extracomment>Camera settings</extracomment>
            <translation>Impostazioni della telecamera</translation>
        </message>
        <message id="kPhScaling">
            <source>Skalowanie</source>
            <extracomment>Scaling</extracomment>
            <translation>Ridimensionamento</translation>
        </message>
        <message id="kPhTakePhoto">
            <source>Zrób fotografię</source>
            <extracomment>Make a photo</extracomment>
            <translation>Scatta una foto</translation>
        </message>
        <message id="kPhCropping">
            <source>Kadrowanie</source>
            <extracomment>Cropping</extracomment>
            <translation>Ritaglio</translation>
        </message>
        <message id="kPhOk">
            <source>OK</source>
            <extracomment>OK</extracomment>
            <translation>OK</translation>
        </message>
        <message id="kPhCancel">
            <source>Anuluj</source>
            <extracomment>Cancel</extracomment>
            <translation>Annulla</translation>
        </message>
        <message id="kPhApply">
            <source>Zastosuj</source>
            <extracomment>Apply</extracomment>
            <translation>Applica</translation>
        </message>
        <message id="kPhPathTooLong">
            <source>Ścieżka pliku fotografii jest dłuższa niż 255 bajtów</source>
            <extracomment>The photo file path is longer than 255 bytes</extracomment>
            <translation>Il percorso del file della foto supera i 255 byte</translation>
        </message>
        <message id="kPhPathCodePage">
            <source>Ścieżka pliku fotografii zawiera znaki spoza strony kodowej</source>
            <extracomment>The photo file path holds characters outside the code page</extracomment>
            <translation>Il percorso del file della foto contiene caratteri fuori dalla tabella codici</translation>
        </message>
        <message id="kPhFilterJpeg">
            <source>JPEG Image File (*.jpg)</source>
            <extracomment>JPEG Image File (*.jpg)</extracomment>
            <translation>Immagine JPEG (*.jpg)</translation>
        </message>
        <message id="kPhFilterBmp">
            <source>Bitmaps (*.bmp)</source>
            <extracomment>Bitmaps (*.bmp)</extracomment>
            <translation>Bitmap (*.bmp)</translation>
        </message>
        <message id="kPhOpenFilter">
            <source>Obrazy (*.jpg *.jpeg *.bmp *.png)</source>
            <extracomment>Images (*.jpg *.jpeg *.bmp *.png)</extracomment>
            <translation>Immagini (*.jpg *.jpeg *.bmp *.png)</translation>
        </message>
        <message id="kPhCameraHint">
            <source>Fotografia z kamery</source>
            <extracomment>Photo from the camera</extracomment>
            <translation>Foto dalla telecamera</translation>
        </message>
        <message id="kUsrSyncTitle">
            <source>Synchronizacja użytkowników</source>
            <extracomment>Users synchronization</extracomment>
            <translation>Sincronizzazione degli utenti</translation>
        </message>
        <message id="kUsrSyncStart">
            <source>Odczyt użytkowników zmienionych w modułach</source>
            <extracomment>Reading the users changed in the modules</extracomment>
            <translation>Lettura degli utenti modificati nei moduli</translation>
        </message>
        <message id="kUsrSyncSummary">
            <source>%s: odczytano %d, dodano %d, zmieniono %d, bez zmian %d</source>
            <extracomment>%s: %d read, %d added, %d changed, %d unchanged</extracomment>
            <translation>%s: %d letti, %d aggiunti, %d modificati, %d invariati</translation>
        </message>
        <message id="kUsrSyncSkipped">
            <source>%s: pominięto %d użytkowników: przekroczono limit użytkowników</source>
            <extracomment>%s: %d users skipped: the user limit has been reached</extracomment>
            <translation>%s: %d utenti saltati: è stato raggiunto il limite di utenti</translation>
        </message>
        <message id="kUsrSyncReadError">
            <source>%s: błąd odczytu użytkowników</source>
            <extracomment>%s: error reading the users</extracomment>
            <translation>%s: errore di lettura degli utenti</translation>
        </message>
        <message id="kUsrSyncRenumberError">
            <source>%s: nie wysłano nowego numeru użytkownika %d</source>
            <extracomment>%s: the new number of user %d was not sent</extracomment>
            <translation>%s: il nuovo numero dell'utente %d non è stato inviato</translation>
        </message>
        <message id="kUsrSyncEraseError">
            <source>%s: nie skasowano mapy zmienionych użytkowników</source>
            <extracomment>%s: the map of changed users was not erased</extracomment>
            <translation>%s: la mappa degli utenti modificati non è stata cancellata</translation>
        </message>
        <message id="kUsrSyncCancelled">
            <source>%s: synchronizacja przerwana, nic nie dołączono</source>
            <extracomment>%s: synchronisation interrupted, nothing added</extracomment>
            <translation>%s: sincronizzazione interrotta, nulla aggiunto</translation>
        </message>
        <message id="kUsrSyncEnd">
            <source>Koniec synchronizacji użytkowników</source>
            <extracomment>End of user synchronisation</extracomment>
            <translation>Fine della sincronizzazione degli utenti</translation>
        </message>
        <message id="kUsrSyncWriteQueued">
            <source>Zmienieni użytkownicy zostaną zapisani do pozostałych modułów</source>
            <extracomment>The changed users will be written to the other modules</extracomment>
            <translation>Gli utenti modificati saranno scritti negli altri moduli</translation>
        </message>
        <message id="kUsrSyncRenumbered">
            <source>%s: użytkownik %s otrzymał numer %d</source>
            <extracomment>%s: user %s got the number %d</extracomment>
            <translation>%s: l'utente %s ha ricevuto il numero %d</translation>
        </message>
        <message id="kUsrCreateStopped">
            <source>Utworzono %d z %d użytkowników: przekroczono limit użytkowników.</source>
            <extracomment>%d of %d users created: the user limit has been reached.</extracomment>
            <translation>Creati %d utenti su %d: è stato raggiunto il limite di utenti.</translation>
        </message>
        <message id="kUsrCreateDefaults">
            <source>Opcje domyślne</source>
            <extracomment>Set default</extracomment>
            <translation>Predefiniti</translation>
        </message>
        <message id="kUsrStateSynced">
            <source>zsynchronizowany</source>
            <extracomment>synchronised</extracomment>
            <translation>sincronizzato</translation>
        </message>
        <message id="kUsrStateToAdd">
            <source>do dodania</source>
            <extracomment>to be added</extracomment>
            <translation>da aggiungere</translation>
        </message>
        <message id="kUsrStateEdit">
            <source>edycja</source>
            <extracomment>edit</extracomment>
            <translation>modifica</translation>
        </message>
        <message id="kUsrStateToRemove">
            <source>do usunięcia</source>
            <extracomment>to be removed</extracomment>
            <translation>da eliminare</translation>
        </message>
        <message id="kUsrStateWithdrawn">
            <source>wycofany</source>
            <extracomment>withdrawn</extracomment>
            <translation>ritirato</translation>
        </message>
        <message id="kUsrStateOther">
            <source>stan %d</source>
            <extracomment>state %d</extracomment>
            <translation>stato %d</translation>
        </message>
        <message id="kUsrCliSyncSaved">
            <source>Zapisano plik konfiguracji</source>
            <extracomment>Configuration file saved</extracomment>
            <translation>File di configurazione salvato</translation>
        </message>
        <message id="kUsrCliSyncNoModule">
            <source>Brak modułu %d w konfiguracji</source>
            <extracomment>No module %d in the configuration</extracomment>
            <translation>Nessun modulo %d nella configurazione</translation>
        </message>
        <message id="kUsrCliSyncWriting">
            <source>Zapis użytkowników do pozostałych modułów</source>
            <extracomment>Writing the users to the other modules</extracomment>
            <translation>Scrittura degli utenti negli altri moduli</translation>
        </message>
        <message id="kUfCaption">
            <source>Użytkownicy</source>
            <extracomment>Users</extracomment>
            <translation>Utenti</translation>
        </message>
        <message id="kUfAll">
            <source>Wszyscy</source>
            <extracomment>All</extracomment>
            <translation>Tutti</translation>
        </message>
        <message id="kUfNoGroup">
            <source>Nieprzypisani do grup</source>
            <extracomment>Not assigned to groups</extracomment>
            <translation>Non assegnati a gruppi</translation>
        </message>
        <message id="kUfGroups">
            <source>Grupy</source>
            <extracomment>Groups</extracomment>
            <translation>Gruppi</translation>
        </message>
        <message id="kUfFilter">
            <source>Filtr</source>
            <extracomment>Filter</extracomment>
            <translation>Filtro</translation>
        </message>
        <message id="kUfTitleAll">
            <source>Wszyscy użytkownicy systemu</source>
            <extracomment>All system users</extracomment>
            <translation>Tutti gli utenti del sistema</translation>
        </message>
        <message id="kUfTitleNoGroup">
            <source>Użytkownicy z indywidualnymi parametrami</source>
            <extracomment>Users with individual parameters</extracomment>
            <translation>Utenti con parametri individuali</translation>
        </message>
        <message id="kUfTitleGroups">
            <source>Grupy użytkowników</source>
            <extracomment>User groups</extracomment>
            <translation>Gruppi di utenti</translation>
        </message>
        <message id="kUfTitleGroup">
            <source>Parametry grupy</source>
            <extracomment>Group parameters</extracomment>
            <translation>Parametri del gruppo</translation>
        </message>
        <message id="kUfTitleUser">
            <source>Dane użytkownika</source>
            <extracomment>User data</extracomment>
            <translation>Dati dell'utente</translation>
        </message>
        <message id="kUfTitleFilter">
            <source>Filtr użytkowników systemu</source>
            <extracomment>System user filter</extracomment>
            <translation>Filtro degli utenti del sistema</translation>
        </message>
        <message id="kUfUsersNumber">
            <source>Liczba użytkowników</source>
            <extracomment>Users number</extracomment>
            <translation>Numero di utenti</translation>
        </message>
        <message id="kUfTabModules">
            <source>Moduły</source>
            <extracomment>Modules</extracomment>
            <translation>Moduli</translation>
        </message>
        <message id="kUfSurname">
            <source>Nazwisko</source>
            <extracomment>Surname</extracomment>
            <translation>Cognome</translation>
        </message>
        <message id="kUfFirstName">
            <source>Imię</source>
            <extracomment>First name</extracomment>
            <translation>Nome</translation>
        </message>
        <message id="kUfName">
            <source>Nazwa</source>
            <extracomment>Name</extracomment>
            <translation>Denominazione</translation>
        </message>
        <message id="kUfHintSurname">
            <source>Nazwisko użytkownika</source>
            <extracomment>The user's surname</extracomment>
            <translation>Cognome dell'utente</translation>
        </message>
        <message id="kUfHintFirstName">
            <source>Imię użytkownika</source>
            <extracomment>The user's first name</extracomment>
            <translation>Nome dell'utente</translation>
        </message>
        <message id="kUfHintName">
            <source>Nazwa użytkownika (umieszczana w module)</source>
            <extracomment>User name (set in the module)</extracomment>
            <translation>Nome dell'utente (inserito nel modulo)</translation>
        </message>
        <message id="kUfId">
            <source>ID użytkownika</source>
            <extracomment>User ID</extracomment>
            <translation>ID utente</translation>
        </message>
        <message id="kUfLedger">
            <source>Nr księgowy</source>
            <extracomment>Ledger no.</extracomment>
            <translation>N. contabile</translation>
        </message>
        <message id="kUfDescription">
            <source>Opis</source>
            <extracomment>Description</extracomment>
            <translation>Descrizione</translation>
        </message>
        <message id="kUfHasCard">
            <source>Użytkownik posiada kartę</source>
            <extracomment>The user has a card</extracomment>
            <translation>L'utente ha una tessera</translation>
        </message>
        <message id="kUfHasIButton">
            <source>Użytkownik posiada pastylkę</source>
            <extracomment>The user has an iButton</extracomment>
            <translation>L'utente ha un iButton</translation>
        </message>
        <message id="kUfNoCard">
            <source>Użytkownik nie ma karty/pastylki</source>
            <extracomment>The user has no card/iButton</extracomment>
            <translation>L'utente non ha tessera/iButton</translation>
        </message>
        <message id="kUfCode">
            <source>Kod użytkownika</source>
            <extracomment>User code</extracomment>
            <translation>Codice utente</translation>
        </message>
        <message id="kUfShowCode">
            <source>Pokaż</source>
            <extracomment>Show</extracomment>
            <translation>Mostra</translation>
        </message>
        <message id="kUfGroup">
            <source>Grupa</source>
            <extracomment>Group</extracomment>
            <translation>Gruppo</translation>
        </message>
        <message id="kUfIndividual">
            <source>Parametry indywidualne</source>
            <extracomment>Individual parameters</extracomment>
            <translation>Parametri individuali</translation>
        </message>
        <message id="kUfGroupButton">
            <source>Grupuj</source>
            <extracomment>Group</extracomment>
            <translation>Raggruppa</translation>
        </message>
        <message id="kUfMustChange">
            <source>Konieczność zmiany kodu</source>
            <extracomment>Necessity to change the access code</extracomment>
            <translation>Obbligo di cambio codice</translation>
        </message>
        <message id="kUfApply">
            <source>Zastosuj</source>
            <extracomment>Apply</extracomment>
            <translation>Applica</translation>
        </message>
        <message id="kUfCodeHit">
            <source>Trafienie w kod użytkownika</source>
            <extracomment>Recognition of user access code</extracomment>
            <translation>Codice utente indovinato</translation>
        </message>
        <message id="kUfMustChangeLabel">
            <source>Użytkownik musi zmienić kod</source>
            <extracomment>User must change his code</extracomment>
            <translation>L'utente deve cambiare il codice</translation>
        </message>
        <message id="kUfColAddress">
            <source>Adres</source>
            <extracomment>Address</extracomment>
            <translation>Indirizzo</translation>
        </message>
        <message id="kUfColPresent">
            <source>Obecny</source>
            <extracomment>Present</extracomment>
            <translation>Presente</translation>
        </message>
        <message id="kUfColSchedule">
            <source>Schemat</source>
            <extracomment>Schedule</extracomment>
            <translation>Programma</translation>
        </message>
        <message id="kUfColLimit">
            <source>Limit wejść</source>
            <extracomment>Entries limit</extracomment>
            <translation>Limite ingressi</translation>
        </message>
        <message id="kUfColStatus">
            <source>Status</source>
            <extracomment>Status</extracomment>
            <translation>Stato</translation>
        </message>
        <message id="kUfHintAddress">
            <source>Adres modułu</source>
            <extracomment>Module address</extracomment>
            <translation>Indirizzo del modulo</translation>
        </message>
        <message id="kUfHintPresent">
            <source>Użytkownik posiada/nie posiada uprawnienia dostępu</source>
            <extracomment>User is/is not authorized to access</extracomment>
            <translation>L'utente ha/non ha il diritto di accesso</translation>
        </message>
        <message id="kUfHintModuleName">
            <source>Nazwa modułu</source>
            <extracomment>Module name</extracomment>
            <translation>Nome del modulo</translation>
        </message>
        <message id="kUfHintSchedule">
            <source>Schemat tygodniowy przypisany do użytkownika</source>
            <extracomment>Weekly schedule assigned to the user</extracomment>
            <translation>Programma orario settimanale assegnato all'utente</translation>
        </message>
        <message id="kUfHintA">
            <source>Użytkownik posiada/nie posiada uprawnienia administratora</source>
            <extracomment>The user has/has not the administrator right</extracomment>
            <translation>L'utente ha/non ha il diritto di amministratore</translation>
        </message>
        <message id="kUfHintP">
            <source>Użytkownik posiada/nie posiada uprawnienia przełączania</source>
            <extracomment>The user has/has not the switching right</extracomment>
            <translation>L'utente ha/non ha il diritto di commutazione</translation>
        </message>
        <message id="kUfHintK">
            <source>Użytkownik posiada/nie posiada uprawnienia zmiany kodu</source>
            <extracomment>The user has/has not the code change right</extracomment>
            <translation>L'utente ha/non ha il diritto di cambiare il codice</translation>
        </message>
        <message id="kUfHintLimit">
            <source>Maksymalna ilość wejść</source>
            <extracomment>Maximum amount of entries</extracomment>
            <translation>Numero massimo di ingressi</translation>
        </message>
        <message id="kUfAccess">
            <source>Dostęp</source>
            <extracomment>Access</extracomment>
            <translation>Accesso</translation>
        </message>
        <message id="kUfNoAccess">
            <source>Brak dostępu</source>
            <extracomment>Access denied</extracomment>
            <translation>Nessun accesso</translation>
        </message>
        <message id="kUfLimitOff">
            <source>Wyłączony</source>
            <extracomment>Off</extracomment>
            <translation>Disattivato</translation>
        </message>
        <message id="kUfLimitEnd">
            <source>Wyłączenie</source>
            <extracomment>End</extracomment>
            <translation>Disattivazione</translation>
        </message>
        <message id="kUfStateToAdd">
            <source>do dodania</source>
            <extracomment>to be added</extracomment>
            <translation>da aggiungere</translation>
        </message>
        <message id="kUfStateEdit">
            <source>edycja</source>
            <extracomment>edit</extracomment>
            <translation>modifica</translation>
        </message>
        <message id="kUfStateToRemove">
            <source>do usunięcia</source>
            <extracomment>to be removed</extracomment>
            <translation>da eliminare</translation>
        </message>
        <message id="kUfAddGroup">
            <source>Dodaj grupę</source>
            <extracomment>Add group</extracomment>
            <translation>Aggiungi gruppo</translation>
        </message>
        <message id="kUfGroupUsers">
            <source>Grupuj użytkowników</source>
            <extracomment>Group the users</extracomment>
            <translation>Raggruppa gli utenti</translation>
        </message>
        <message id="kUfRemoveGroup">
            <source>Usuń grupę</source>
            <extracomment>Remove group</extracomment>
            <translation>Elimina gruppo</translation>
        </message>
        <message id="kUfAskRemoveGroup">
            <source>Czy na pewno chcesz usunąć grupę?</source>
            <extracomment>Delete the group?</extracomment>
            <translation>Eliminare davvero il gruppo?</translation>
        </message>
        <message id="kUfAddUser">
            <source>Dodaj użytkownika</source>
            <extracomment>Add user</extracomment>
            <translation>Aggiungi utente</translation>
        </message>
        <message id="kUfRemoveUser">
            <source>Usuń użytkownika</source>
            <extracomment>Remove user</extracomment>
            <translation>Elimina utente</translation>
        </message>
        <message id="kUfSearch">
            <source>Szukaj</source>
            <extracomment>Search</extracomment>
            <translation>Cerca</translation>
        </message>
        <message id="kUfRead">
            <source>Odczyt</source>
            <extracomment>Read</extracomment>
            <translation>Lettura</translation>
        </message>
        <message id="kUfHintRead">
            <source>Odczyt użytkowników</source>
            <extracomment>Users readout</extracomment>
            <translation>Lettura degli utenti</translation>
        </message>
        <message id="kUfAskRead">
            <source>Czy odczytać dane użytkowników z modułów?</source>
            <extracomment>Read users data from modules?</extracomment>
            <translation>Leggere i dati degli utenti dai moduli?</translation>
        </message>
        <message id="kUfWrite">
            <source>Zapis</source>
            <extracomment>Save</extracomment>
            <translation>Scrittura</translation>
        </message>
        <message id="kUfHintWrite">
            <source>Zapis użytkowników</source>
            <extracomment>Users saving</extracomment>
            <translation>Scrittura degli utenti</translation>
        </message>
        <message id="kUfAskWrite">
            <source>Czy zapisać dane użytkowników do modułów?</source>
            <extracomment>Save users data to modules?</extracomment>
            <translation>Scrivere i dati degli utenti nei moduli?</translation>
        </message>
        <message id="kUfReport">
            <source>Raport</source>
            <extracomment>Report</extracomment>
            <translation>Rapporto</translation>
        </message>
        <message id="kUfHintReport">
            <source>Raport o użytkownikach</source>
            <extracomment>Users report</extracomment>
            <translation>Rapporto sugli utenti</translation>
        </message>
        <message id="kUfEnableAll">
            <source>Włącz we wszystkich modułach</source>
            <extracomment>Enable in all modules</extracomment>
            <translation>Attiva in tutti i moduli</translation>
        </message>
        <message id="kUfDisableAll">
            <source>Wyłącz we wszystkich modułach</source>
            <extracomment>Disable in all modules</extracomment>
            <translation>Disattiva in tutti i moduli</translation>
        </message>
        <message id="kUfBadName">
            <source>Niepoprawna nazwa uzytkownika</source>
            <extracomment>Incorrect user name</extracomment>
            <translation>Nome utente non valido</translation>
        </message>
        <message id="kUfBadCode">
            <source>Kod musi mieć od 4 do 12 cyfr</source>
            <extracomment>Code should be 4 - 12 digits length</extracomment>
            <translation>Il codice deve avere da 4 a 12 cifre</translation>
        </message>
        <message id="kUfCodeTaken">
            <source>Podany kod jest już w systemie!</source>
            <extracomment>Entered password already exist</extracomment>
            <translation>Il codice indicato è già nel sistema!</translation>
        </message>
        <message id="kUfLedgerTaken">
            <source>Wprowadzony nr księgowy już istnieje</source>
            <extracomment>The ledger number entered already exists</extracomment>
            <translation>Il n. contabile inserito esiste già</translation>
        </message>
        <message id="kUfAskRemoveCard">
            <source>Czy usunąć kartę użytkownikowi %s</source>
            <extracomment>Remove card for user %s</extracomment>
            <translation>Eliminare la tessera dell'utente %s</translation>
        </message>
        <message id="kUfAskRemoveIButton">
            <source>Czy usunąć pastylkę użytkownikowi %s</source>
            <extracomment>Remove iButton for user %s</extracomment>
            <translation>Eliminare l'iButton dell'utente %s</translation>
        </message>
        <message id="kUfAdminFixed">
            <source>Użytkownika o id 00001 nie można usunąć z modułu. Nie można wyłączyć uprawnienia ADMINISTRATOR,  ani zablokować możliwości zmiany kodu.  </source>
            <extracomment>The user of id 00001 cannot be removed from the module. 
The ADMINISTRATOR right cannot be switched off,  
nor the code change be blocked.  </extracomment>
            <translation>L'utente con id 00001 non può essere eliminato dal modulo. 
Il diritto AMMINISTRATORE non può essere disattivato,  
né il cambio del codice bloccato.  </translation>
        </message>
        <message id="kUfCardInIButtonModule">
            <source>Uwaga! Użytkownik posiada kartę a w module jest wybrana pastylka Dallas.</source>
            <extracomment>Warning! Module supports Dallas iButtons and user has got a card.</extracomment>
            <translation>Attenzione! L'utente ha una tessera, ma nel modulo è scelto l'iButton Dallas.</translation>
        </message>
        <message id="kUfIButtonInCardModule">
            <source>Uwaga! Użytkownik posiada pastylkę Dallas a w module jest wybrana karta.</source>
            <extracomment>Warning! Module supports proximity cards and user has got an Dallas iButton.</extracomment>
            <translation>Attenzione! L'utente ha un iButton Dallas, ma nel modulo è scelta la tessera.</translation>
        </message>
        <message id="kUfAskDeleteUser">
            <source>Czy na pewno chcesz usunąć użytkownika %s?</source>
            <extracomment>Are you sure you want to delete user %s?</extracomment>
            <translation>Eliminare davvero l'utente %s?</translation>
        </message>
        <message id="kUfAskDeleteUsers">
            <source>Czy na pewno chcesz usunąć zaznaczonych użytkowników?</source>
            <extracomment>Remove selected users?</extracomment>
            <translation>Eliminare davvero gli utenti selezionati?</translation>
        </message>
        <message id="kUfWait">
            <source>Czekaj</source>
            <extracomment>Wait</extracomment>
            <translation>Attendere</translation>
        </message>
        <message id="kUfFilterTitle">
            <source>Filtrowanie, szukanie użytkowników</source>
            <extracomment>Filter, user search</extracomment>
            <translation>Filtro, ricerca utenti</translation>
        </message>
        <message id="kUfHintFilterName">
            <source>Filtrowanie wg nazwy użytkownika</source>
            <extracomment>Filter by user name</extracomment>
            <translation>Filtro per nome utente</translation>
        </message>
        <message id="kUfHintFilterId">
            <source>Filtrowanie wg nr ID</source>
            <extracomment>Filter by ID number</extracomment>
            <translation>Filtro per n. ID</translation>
        </message>
        <message id="kUfAllModules">
            <source>We wszystkich modułach</source>
            <extracomment>In all modules</extracomment>
            <translation>In tutti i moduli</translation>
        </message>
        <message id="kUfHintCardSearch">
            <source>Szukanie użytkownika na podstawie karty</source>
            <extracomment>Searching for user by card</extracomment>
            <translation>Ricerca dell'utente in base alla tessera</translation>
        </message>
        <message id="kUfHintCloseFilter">
            <source>Wyłączenie filtru</source>
            <extracomment>Switch the filter off</extracomment>
            <translation>Disattivazione del filtro</translation>
        </message>
        <message id="kUfRemarks">
            <source>Uwagi</source>
            <extracomment>Remarks</extracomment>
            <translation>Note</translation>
        </message>
        <message id="kUfBadGroupName">
            <source>Wprowadź poprawną nazwę grupy</source>
            <extracomment>Type correct group name!</extracomment>
            <translation>Inserire un nome di gruppo valido</translation>
        </message>
        <message id="kUfReportParams">
            <source>Parametry raportu</source>
            <extracomment>Report parameters</extracomment>
            <translation>Parametri del rapporto</translation>
        </message>
        <message id="kUfSortIdAsc">
            <source>Sortuj wg ID rosnąco</source>
            <extracomment>Sort by ID ascending</extracomment>
            <translation>Ordina per ID crescente</translation>
        </message>
        <message id="kUfSortIdDesc">
            <source>Sortuj wg ID malejąco</source>
            <extracomment>Sort by ID descending</extracomment>
            <translation>Ordina per ID decrescente</translation>
        </message>
        <message id="kUfSortNameAsc">
            <source>Sortuj wg nazwy rosnąco</source>
            <extracomment>Sort by name ascending</extracomment>
            <translation>Ordina per nome crescente</translation>
        </message>
        <message id="kUfSortNameDesc">
            <source>Sortuj wg nazwy malejąco</source>
            <extracomment>Sort by name descending</extracomment>
            <translation>Ordina per nome decrescente</translation>
        </message>
        <message id="kUfAddCard">
            <source>Dodaj</source>
            <extracomment>Add</extracomment>
            <translation>Aggiungi</translation>
        </message>
        <message id="kUfRemoveCard">
            <source>Usuń</source>
            <extracomment>Remove</extracomment>
            <translation>Elimina</translation>
        </message>
        <message id="kUfPhoto">
            <source>Zdjęcie</source>
            <extracomment>Photo</extracomment>
            <translation>Foto</translation>
        </message>
        <message id="kUfReadCard">
            <source>Odczyt karty</source>
            <extracomment>Read card</extracomment>
            <translation>Leggi tessera</translation>
        </message>
        <message id="kUfSystem">
            <source>System</source>
            <extracomment>System</extracomment>
            <translation>Sistema</translation>
        </message>
        <message id="kUfNameComma">
            <source>Nazwisko, Imię</source>
            <extracomment>Surname, First name</extracomment>
            <translation>Cognome, Nome</translation>
        </message>
        <message id="kUfCardOrIButton">
            <source>Karta/pastylka</source>
            <extracomment>Card/iButton</extracomment>
            <translation>Tessera/iButton</translation>
        </message>
        <message id="kUfModuleList">
            <source>Lista modułów</source>
            <extracomment>Modules list</extracomment>
            <translation>Elenco moduli</translation>
        </message>
        <message id="kUfProgramPassword">
            <source>Hasło programu</source>
            <extracomment>Program password</extracomment>
            <translation>Password del programma</translation>
        </message>
        <message id="kUfBadProgramPassword">
            <source>Niepoprawne hasło programu</source>
            <extracomment>Incorrect program password</extracomment>
            <translation>Password del programma errata</translation>
        </message>
        <message id="kUfReportCreating">
            <source>Tworzenie raportu</source>
            <extracomment>Report creating</extracomment>
            <translation>Creazione del rapporto</translation>
        </message>
        <message id="kUfNoPdfViewer">
            <source>W systemie nie znaleziono przeglądarki plików PDF</source>
            <extracomment>PDF files reader not found in the system</extracomment>
            <translation>Nel sistema non è stato trovato un visualizzatore di file PDF</translation>
        </message>
        <message id="kUfReportFailed">
            <source>Nie można utworzyć raportu</source>
            <extracomment>Cannot create the report</extracomment>
            <translation>Impossibile creare il rapporto</translation>
        </message>
        <message id="kUcTitle">
            <source>Dodawanie użytkowników</source>
            <extracomment>Adding users</extracomment>
            <translation>Aggiunta di utenti</translation>
        </message>
        <message id="kUcCount">
            <source>Liczba nowych użytkowników</source>
            <extracomment>Number of new users</extracomment>
            <translation>Numero di nuovi utenti</translation>
        </message>
        <message id="kUcTemplate">
            <source>Ustawienia jak </source>
            <extracomment>Settings as</extracomment>
            <translation>Impostazioni come </translation>
        </message>
        <message id="kUcCode">
            <source>Kod</source>
            <extracomment>Code</extracomment>
            <translation>Codice</translation>
        </message>
        <message id="kUcNoCode">
            <source>Brak kodu</source>
            <extracomment>Lack of code</extracomment>
            <translation>Nessun codice</translation>
        </message>
        <message id="kUcUserIdCode">
            <source>Nr ID użytkownika</source>
            <extracomment>User ID number</extracomment>
            <translation>N. ID dell'utente</translation>
        </message>
        <message id="kUcRandomCode">
            <source>Wygeneruj losowo</source>
            <extracomment>Random generate</extracomment>
            <translation>Genera a caso</translation>
        </message>
        <message id="kUcDigits">
            <source>Liczba cyfr kodu</source>
            <extracomment>Number of code digits</extracomment>
            <translation>Numero di cifre del codice</translation>
        </message>
        <message id="kUcCreate">
            <source>Utwórz</source>
            <extracomment>Create</extracomment>
            <translation>Crea</translation>
        </message>
    </context>
    <context>
        <name>events</name>
        <message id="kEvGranted">
            <source>%s uprawnione %s</source>
            <extracomment>Access granted - %s %s</extracomment>
            <translation>%s autorizzata %s</translation>
        </message>
        <message id="kEvEntryWord">
            <source>Wejście</source>
            <extracomment>Entry</extracomment>
            <translation>Entrata</translation>
        </message>
        <message id="kEvExitWord">
            <source>Wyjście</source>
            <extracomment>Exit</extracomment>
            <translation>Uscita</translation>
        </message>
        <message id="kEvThroughOpenDoor">
            <source>przy otwartych drzwiach</source>
            <extracomment>through opened door</extracomment>
            <translation>con la porta aperta</translation>
        </message>
        <message id="kEvResigned">
            <source>Rezygnacja z %s %s</source>
            <extracomment>Access granted - %s %s. Door not opened.</extracomment>
            <translation>Rinuncia %s %s</translation>
        </message>
        <message id="kEvOfEntry">
            <source>wejścia</source>
            <extracomment>entry</extracomment>
            <translation>all'entrata</translation>
        </message>
        <message id="kEvOfExit">
            <source>wyjścia</source>
            <extracomment>exit</extracomment>
            <translation>all'uscita</translation>
        </message>
        <message id="kEvButtonOpen">
            <source>Otwarcie drzwi przy pomocy przycisku nr %s</source>
            <extracomment>Door unlocking using button no %s</extracomment>
            <translation>Apertura della porta con il pulsante n. %s</translation>
        </message>
        <message id="kEvForcedEntry">
            <source> Wejście siłowe</source>
            <extracomment>Forced entry</extracomment>
            <translation> Ingresso forzato</translation>
        </message>
        <message id="kEvOutOfSchedule">
            <source>Próba otwarcia niezgodna z harmonogramem dostępu</source>
            <extracomment>Attempt to unlock out of schedule</extracomment>
            <translation>Tentativo di apertura non conforme al programma orario di accesso</translation>
        </message>
        <message id="kEvClosedAfterForced">
            <source>Zamknięcie drzwi po siłowym wejściu</source>
            <extracomment>Closing door after forced entry</extracomment>
            <translation>Chiusura della porta dopo ingresso forzato</translation>
        </message>
        <message id="kEvClosedLongOpen">
            <source>Zamknięcie długo otwartych drzwi</source>
            <extracomment>Close too long open door</extracomment>
            <translation>Chiusura della porta rimasta aperta a lungo</translation>
        </message>
        <message id="kEvLongOpen">
            <source>Długo otwarte drzwi</source>
            <extracomment>Long open door</extracomment>
            <translation>Porta aperta a lungo</translation>
        </message>
        <message id="kEvPassOpenDoor">
            <source>Przejście przy otwartych drzwiach</source>
            <extracomment>Passage through opened door</extracomment>
            <translation>Transito con la porta aperta</translation>
        </message>
        <message id="kEvPassFireAlarm">
            <source>Przejście przy otwartych drzwiach (alarm pożarowy)</source>
            <extracomment>Passage through opened door (fire alarm)</extracomment>
            <translation>Transito con la porta aperta (allarme incendio)</translation>
        </message>
        <message id="kEvDenied">
            <source>Odmowa dostępu - %s. %s %s</source>
            <extracomment>Access denied - %s %s %s</extracomment>
            <translation>Accesso negato - %s. %s %s</translation>
        </message>
        <message id="kEvEntry">
            <source>wejście</source>
            <extracomment>entry</extracomment>
            <translation>entrata</translation>
        </message>
        <message id="kEvExit">
            <source>wyjście</source>
            <extracomment>exit</extracomment>
            <translation>uscita</translation>
        </message>
        <message id="kEvDotDoorBlocked">
            <source>. Przejście zablokowane</source>
            <extracomment>. Door blocked</extracomment>
            <translation>. Varco bloccato</translation>
        </message>
        <message id="kEvDeniedShort">
            <source>Odmowa dostępu - %s.</source>
            <extracomment>Access denied - %s.</extracomment>
            <translation>Accesso negato - %s.</translation>
        </message>
        <message id="kEvDeviceTamper">
            <source>Sabotaż urządzenia</source>
            <extracomment>Device tamper</extracomment>
            <translation>Manomissione del dispositivo</translation>
        </message>
        <message id="kEvTerminalWord">
            <source>terminal</source>
            <extracomment>terminal</extracomment>
            <translation>terminale</translation>
        </message>
        <message id="kEvTamperEnd">
            <source>Koniec sabotażu</source>
            <extracomment>Tamper restore</extracomment>
            <translation>Fine manomissione</translation>
        </message>
        <message id="kEvNoReader">
            <source>Brak głowicy</source>
            <extracomment>Lack of reader</extracomment>
            <translation>Testina di lettura assente</translation>
        </message>
        <message id="kEvInfoInput">
            <source>wejście informacyjne</source>
            <extracomment>Information input</extracomment>
            <translation>ingresso informativo</translation>
        </message>
        <message id="kEvBufferInfo">
            <source>Informacja o stanie bufora zdarzeń</source>
            <extracomment>Event buffer information</extracomment>
            <translation>Informazione sullo stato del buffer eventi</translation>
        </message>
        <message id="kEvBuffer50">
            <source>bufor pełen w 50%</source>
            <extracomment>buffer filled in 50%</extracomment>
            <translation>buffer pieno al 50%</translation>
        </message>
        <message id="kEvBuffer90">
            <source>bufor pełen w 90%</source>
            <extracomment>buffer filled in 90%</extracomment>
            <translation>buffer pieno al 90%</translation>
        </message>
        <message id="kEvUnblocking">
            <source>%s odblokowania przejścia</source>
            <extracomment>%s of door unblocking</extracomment>
            <translation>%s dello sblocco del varco</translation>
        </message>
        <message id="kEvStart">
            <source>Włączenie</source>
            <extracomment>Start</extracomment>
            <translation>Inizio</translation>
        </message>
        <message id="kEvEnd">
            <source>Wyłączenie</source>
            <extracomment>End</extracomment>
            <translation>Fine</translation>
        </message>
        <message id="kEvModuleRestart">
            <source>Restart modułu</source>
            <extracomment>Module restart</extracomment>
            <translation>Riavvio del modulo</translation>
        </message>
        <message id="kEvProgram">
            <source>program</source>
            <extracomment>program</extracomment>
            <translation>programma</translation>
        </message>
        <message id="kEvBlocking">
            <source>%s zablokowania przejścia</source>
            <extracomment>%s of door blocking</extracomment>
            <translation>%s del blocco del varco</translation>
        </message>
        <message id="kEvUserChange">
            <source>%s użytkownika</source>
            <extracomment>%s user</extracomment>
            <translation>%s dell'utente</translation>
        </message>
        <message id="kEvAdding">
            <source>Dodanie</source>
            <extracomment>Adding</extracomment>
            <translation>Aggiunta</translation>
        </message>
        <message id="kEvRemoving">
            <source>Usunięcie</source>
            <extracomment>Removing</extracomment>
            <translation>Eliminazione</translation>
        </message>
        <message id="kEvModifying">
            <source>Modyfikacja parametrów</source>
            <extracomment>Modification of parameters of</extracomment>
            <translation>Modifica dei parametri</translation>
        </message>
        <message id="kEvConfigChange">
            <source>Zmiana konfiguracji modułu</source>
            <extracomment>Module configuration change</extracomment>
            <translation>Modifica della configurazione del modulo</translation>
        </message>
        <message id="kEvServiceMode">
            <source>%s trybu serwisowego</source>
            <extracomment>%s of service mode</extracomment>
            <translation>%s della modalità di servizio</translation>
        </message>
        <message id="kEvNewTime">
            <source>Ustawienie nowego czasu </source>
            <extracomment>Setting new time </extracomment>
            <translation>Impostazione della nuova ora </translation>
        </message>
        <message id="kEvClockFailure">
            <source>Awaria zegara</source>
            <extracomment>Failure of clock</extracomment>
            <translation>Guasto dell'orologio</translation>
        </message>
        <message id="kEvNewTimeCommand">
            <source>Polecenie ustawienia nowego czasu</source>
            <extracomment>New time command</extracomment>
            <translation>Comando di impostazione dell'ora</translation>
        </message>
        <message id="kEvKeypadRestart">
            <source>Restart manipulatora/klawiatury</source>
            <extracomment>Keypad restart</extracomment>
            <translation>Riavvio della tastiera</translation>
        </message>
        <message id="kEvNoKeypad">
            <source>Brak manipulatora/klawiatury</source>
            <extracomment>Lack of keypad</extracomment>
            <translation>Tastiera assente</translation>
        </message>
        <message id="kEvKeypadDetected">
            <source>Wykryto manipulator/klawiaturę</source>
            <extracomment>Keypad detected</extracomment>
            <translation>Tastiera rilevata</translation>
        </message>
        <message id="kEvGrantedNoDoor">
            <source>%s uprawnione bez kontroli stanu drzwi</source>
            <extracomment>Access granted - %s. Door status is not monitored</extracomment>
            <translation>%s autorizzata senza controllo dello stato della porta</translation>
        </message>
        <message id="kEvDeniedNoDoor">
            <source>Odmowa dostępu - %s. Bez kontroli stanu drzwi</source>
            <extracomment>Access denied - %s. Door status is not monitored</extracomment>
            <translation>Accesso negato - %s. Senza controllo dello stato della porta</translation>
        </message>
        <message id="kEvAntiPassbackReset">
            <source>Skasowanie flagi Anti Passback</source>
            <extracomment>Anti Passback reset</extracomment>
            <translation>Azzeramento del flag Anti Passback</translation>
        </message>
        <message id="kEvKeypadTamper">
            <source>Sabotaż manipulatora/klawiatury</source>
            <extracomment>Keypad tamper</extracomment>
            <translation>Manomissione della tastiera</translation>
        </message>
        <message id="kEvKeypadTamperEnd">
            <source>Koniec sabotażu manipulatora/klawiatury</source>
            <extracomment>End of keypad tamper</extracomment>
            <translation>Fine manomissione della tastiera</translation>
        </message>
        <message id="kEvFireUnblock">
            <source>Pożar - odblokowanie przejścia</source>
            <extracomment>Fire - unblock door</extracomment>
            <translation>Incendio - sblocco del varco</translation>
        </message>
        <message id="kEvAlarmBlock">
            <source>Alarm - zablokowanie przejścia</source>
            <extracomment>Alarm - block door</extracomment>
            <translation>Allarme - blocco del varco</translation>
        </message>
        <message id="kEvBell">
            <source>Sygnał dzwonka</source>
            <extracomment>Bell signal</extracomment>
            <translation>Segnale del campanello</translation>
        </message>
        <message id="kEvAcFailure">
            <source>Awaria zasilania AC</source>
            <extracomment>AC supply failure</extracomment>
            <translation>Guasto alimentazione AC</translation>
        </message>
        <message id="kEvAcRestored">
            <source>Przywrócono zasilanie AC</source>
            <extracomment>AC supply restore</extracomment>
            <translation>Alimentazione AC ripristinata</translation>
        </message>
        <message id="kEvLowBattery">
            <source>Rozładowany akumulator</source>
            <extracomment>Low battery</extracomment>
            <translation>Batteria scarica</translation>
        </message>
        <message id="kEvBatteryOk">
            <source>Akumulator naładowany</source>
            <extracomment>Battery OK</extracomment>
            <translation>Batteria carica</translation>
        </message>
        <message id="kEvSummerEnded">
            <source>Zmiana czasu z letniego na zimowy</source>
            <extracomment>Summer time ended</extracomment>
            <translation>Passaggio dall'ora legale all'ora solare</translation>
        </message>
        <message id="kEvSummerStarted">
            <source>Zmiana czasu z zimowego na letni</source>
            <extracomment>Summer time started</extracomment>
            <translation>Passaggio dall'ora solare all'ora legale</translation>
        </message>
        <message id="kEvTerminalUnblocked">
            <source>Odblokowanie terminala</source>
            <extracomment>Terminal unblocked</extracomment>
            <translation>Sblocco del terminale</translation>
        </message>
        <message id="kEvAntiScannerEnd">
            <source>Koniec funkcji Antyskaner</source>
            <extracomment>End of Anti-Scanner function</extracomment>
            <translation>Fine della funzione Anti-scanner</translation>
        </message>
        <message id="kEvEntriesLimit">
            <source>Odmowa dostępu z powodu przekroczenia limitu wejść</source>
            <extracomment>Access denied. Entries limit exceeded.</extracomment>
            <translation>Accesso negato per superamento del limite di ingressi</translation>
        </message>
        <message id="kEvDiscontinuity">
            <source>!!! NIECIĄGŁOŚĆ ZDARZEŃ !!!</source>
            <extracomment>!!! EVENTS DISCONTINUITY !!!</extracomment>
            <translation>!!! DISCONTINUITÀ DEGLI EVENTI !!!</translation>
        </message>
        <message id="kEvPassage">
            <source>Przejście</source>
            <extracomment>Door</extracomment>
            <translation>Varco</translation>
        </message>
        <message id="kEvAntiScanner">
            <source>Anty-Skaner</source>
            <extracomment>Anti-Scanner</extracomment>
            <translation>Anti-scanner</translation>
        </message>
        <message id="kEvFiveAttempts">
            <source>Było 5 prób użycia nieznanego identyfikatora</source>
            <extracomment>5 invalid attempts</extracomment>
            <translation>5 tentativi con un identificativo sconosciuto</translation>
        </message>
        <message id="kEvIButton">
            <source>pastylka %s</source>
            <extracomment>iButton %s</extracomment>
            <translation>iButton %s</translation>
        </message>
        <message id="kEvReaderDetected">
            <source>Wykryto głowicę</source>
            <extracomment>Reader detected</extracomment>
            <translation>Testina di lettura rilevata</translation>
        </message>
        <message id="kEvTerminalN">
            <source>terminal %s</source>
            <extracomment>terminal %s</extracomment>
            <translation>terminale %s</translation>
        </message>
        <message id="kEvModuleWord">
            <source>moduł</source>
            <extracomment>module</extracomment>
            <translation>modulo</translation>
        </message>
        <message id="kEvRestartCommand">
            <source>Polecenie restartu modułu</source>
            <extracomment>Module restart command</extracomment>
            <translation>Comando di riavvio del modulo</translation>
        </message>
        <message id="kEvCodeChange">
            <source>Zmiana kodu użytkownika</source>
            <extracomment>User code change</extracomment>
            <translation>Cambio del codice utente</translation>
        </message>
        <message id="kEvCodeChangeAdmin">
            <source>Zmiana kodu użytkownika przy asyście administratora</source>
            <extracomment>Change user code with administrator assistance</extracomment>
            <translation>Cambio del codice utente con l'assistenza dell'amministratore</translation>
        </message>
        <message id="kEvCodeHit">
            <source>Trafienie w kod użytkownika</source>
            <extracomment>Recognition of user access code</extracomment>
            <translation>Codice utente indovinato</translation>
        </message>
        <message id="kEvCodeRecognised">
            <source>Trafiono kod użytkownika</source>
            <extracomment>User access code recognized</extracomment>
            <translation>Codice utente trovato</translation>
        </message>
        <message id="kEvIdChange">
            <source>Zmiana ID użytkownika</source>
            <extracomment>User ID change</extracomment>
            <translation>Cambio dell'ID utente</translation>
        </message>
        <message id="kEvTerminalCap">
            <source>Terminal</source>
            <extracomment>Terminal</extracomment>
            <translation>Terminale</translation>
        </message>
        <message id="kEvInput1">
            <source>wejście nr 1</source>
            <extracomment>input 1</extracomment>
            <translation>ingresso n. 1</translation>
        </message>
        <message id="kEvInput2">
            <source>wejście nr 2</source>
            <extracomment>input 2</extracomment>
            <translation>ingresso n. 2</translation>
        </message>
        <message id="kEvInput3">
            <source>wejście nr 3</source>
            <extracomment>input 3</extracomment>
            <translation>ingresso n. 3</translation>
        </message>
        <message id="kEvInput4">
            <source>wejście nr 4</source>
            <extracomment>input No. 4</extracomment>
            <translation>ingresso n. 4</translation>
        </message>
        <message id="kEvInput5">
            <source>wejście nr 5</source>
            <extracomment>input No. 5</extracomment>
            <translation>ingresso n. 5</translation>
        </message>
        <message id="kEvDoorUnblocking">
            <source>Odblokowanie przejścia</source>
            <extracomment>Door unblocking</extracomment>
            <translation>Sblocco del varco</translation>
        </message>
        <message id="kEvDallasReader">
            <source>c. Dallas %s</source>
            <extracomment>Dallas reader %s</extracomment>
            <translation>lett. Dallas %s</translation>
        </message>
        <message id="kEvTerminalCard">
            <source>terminal %s karta</source>
            <extracomment>terminal %s card</extracomment>
            <translation>terminale %s tessera</translation>
        </message>
        <message id="kEvTerminalCode">
            <source>terminal %s kod</source>
            <extracomment>terminal %s code</extracomment>
            <translation>terminale %s codice</translation>
        </message>
        <message id="kEvTerminalCardCode">
            <source>terminal %s karta + kod</source>
            <extracomment>terminal %s card + code</extracomment>
            <translation>terminale %s tessera + codice</translation>
        </message>
        <message id="kEvAtOpenDoor">
            <source>przy otwartych drzwiach </source>
            <extracomment>at open door </extracomment>
            <translation>con la porta aperta </translation>
        </message>
        <message id="kEvAntiPassback">
            <source>Anti passback</source>
            <extracomment>Anti passback</extracomment>
            <translation>Anti passback</translation>
        </message>
        <message id="kEvOnDuty">
            <source>służbowe</source>
            <extracomment>on duty</extracomment>
            <translation>di servizio</translation>
        </message>
        <message id="kEvInputN">
            <source>Wejście %d</source>
            <extracomment>Input %d</extracomment>
            <translation>Ingresso %d</translation>
        </message>
        <message id="kEvDoorBlocked">
            <source>Przejście zablokowane</source>
            <extracomment> Door blocked</extracomment>
            <translation>Varco bloccato</translation>
        </message>
        <message id="kEvSluice">
            <source>śluza</source>
            <extracomment>sluice</extracomment>
            <translation>bussola</translation>
        </message>
        <message id="kEvTimeParameter">
            <source>parametr czasowy</source>
            <extracomment>Time parameter</extracomment>
            <translation>parametro orario</translation>
        </message>
        <message id="kEvUnknownUser">
            <source>Użytkownik o  id %00000.5d</source>
            <extracomment>User with  id %00000.5d</extracomment>
            <translation>Utente con id %00000.5d</translation>
        </message>
        <message id="kEvConfigOpened">
            <source>Otwarcie pliku konfiguracyjnego</source>
            <extracomment>Configuration file opened</extracomment>
            <translation>Apertura del file di configurazione</translation>
        </message>
        <message id="kEvConfigClosed">
            <source>Zamknięcie pliku konfiguracyjnego</source>
            <extracomment>Configuration file closed</extracomment>
            <translation>Chiusura del file di configurazione</translation>
        </message>
        <message id="kEvDataReadout">
            <source>Odczyt danych</source>
            <extracomment>Data readout</extracomment>
            <translation>Lettura dei dati</translation>
        </message>
        <message id="kEvDataSaving">
            <source>Zapis danych</source>
            <extracomment>Data saving</extracomment>
            <translation>Scrittura dei dati</translation>
        </message>
        <message id="kEvSystemIdChanged">
            <source>Zmieniono identyfikator systemu</source>
            <extracomment>System identifier changed</extracomment>
            <translation>Identificativo del sistema cambiato</translation>
        </message>
        <message id="kEvAlarmHandled">
            <source>Obsłużenie alarmu</source>
            <extracomment>Alarm checking</extracomment>
            <translation>Gestione dell'allarme</translation>
        </message>
        <message id="kEvStoreFailed">
            <source>Baza zdarzeń %s nie przyjmuje zdarzeń: %s. Zdarzenia nie zapisane pozostają w modułach i zostaną odczytane ponownie.</source>
            <extracomment>The event database %s does not take events: %s. Events not stored stay in the modules and will be read again.</extracomment>
            <translation>Il database eventi %s non accetta eventi: %s. Gli eventi non salvati restano nei moduli e saranno letti di nuovo.</translation>
        </message>
        <message id="kEvMemoryOverrun">
            <source>Nadpisane w pamięci modułu nieodczytane zdarzenia: %d</source>
            <extracomment>Unread events overwritten in the module memory: %d</extracomment>
            <translation>Eventi non letti sovrascritti nella memoria del modulo: %d</translation>
        </message>
        <message id="kEvUnknownKind">
            <source>Nieznane zdarzenie (kod %d)</source>
            <extracomment>Unknown event (code %d)</extracomment>
            <translation>Evento sconosciuto (codice %d)</translation>
        </message>
        <message id="kEvUnknownDetail">
            <source>%s (kod %d)</source>
            <extracomment>%s (code %d)</extracomment>
            <translation>%s (codice %d)</translation>
        </message>
        <message id="kEvProgramEvent">
            <source>Zdarzenie programu</source>
            <extracomment>Program event</extracomment>
            <translation>Evento del programma</translation>
        </message>
        <message id="kKindGranted">
            <source> Przejście uprawnione</source>
            <extracomment> Access granted</extracomment>
            <translation> Transito autorizzato</translation>
        </message>
        <message id="kKindResigned">
            <source> Rezygnacja z przejścia</source>
            <extracomment> Access granted. Door not opened. </extracomment>
            <translation> Rinuncia al transito</translation>
        </message>
        <message id="kKindButton">
            <source> Przejście uprawnione po użyciu przycisku</source>
            <extracomment> Authorized open after door unlocking by using a button</extracomment>
            <translation> Transito autorizzato dopo l'uso del pulsante</translation>
        </message>
        <message id="kKindForcedEntry">
            <source>Wejście siłowe</source>
            <extracomment>Forced entry</extracomment>
            <translation>Ingresso forzato</translation>
        </message>
        <message id="kKindDenied">
            <source>Odmowa dostępu</source>
            <extracomment>Access denied</extracomment>
            <translation>Accesso negato</translation>
        </message>
        <message id="kKindFiveAttempts">
            <source>5 prób użycia nieznanego identyfikatora</source>
            <extracomment> 5 invalid attempts</extracomment>
            <translation>5 tentativi con un identificativo sconosciuto</translation>
        </message>
        <message id="kKindModuleTamper">
            <source>Sabotaż modułu</source>
            <extracomment>Module tamper</extracomment>
            <translation>Manomissione del modulo</translation>
        </message>
        <message id="kKindInfoInput">
            <source> Uaktywnienie wejścia informacyjnego</source>
            <extracomment> Information input triggered</extracomment>
            <translation> Attivazione dell'ingresso informativo</translation>
        </message>
        <message id="kKindUnblocking">
            <source> Włączenie/wyłączenie odblokowania przejścia</source>
            <extracomment>Door unblocking start/end</extracomment>
            <translation> Inizio/fine dello sblocco del varco</translation>
        </message>
        <message id="kKindRestart">
            <source> Restart modułu</source>
            <extracomment> Module restart</extracomment>
            <translation> Riavvio del modulo</translation>
        </message>
        <message id="kKindBlocking">
            <source> Włączenie/wyłączenie zablokowania przejścia</source>
            <extracomment>Door blocking start/end</extracomment>
            <translation> Inizio/fine del blocco del varco</translation>
        </message>
        <message id="kKindUsersData">
            <source> Dane użytkowników</source>
            <extracomment>Users data</extracomment>
            <translation> Dati degli utenti</translation>
        </message>
        <message id="kKindServiceMode">
            <source> Włączenie/wyłączenie trybu serwisowego</source>
            <extracomment> Service mode start/end</extracomment>
            <translation> Inizio/fine della modalità di servizio</translation>
        </message>
        <message id="kKindClock">
            <source> Zegar</source>
            <extracomment> Clock</extracomment>
            <translation> Orologio</translation>
        </message>
        <message id="kKindTerminalState">
            <source> Stan terminala</source>
            <extracomment>State of keypad/reader</extracomment>
            <translation> Stato del terminale</translation>
        </message>
        <message id="kKindAcState">
            <source> Stan zasilania sieciowego</source>
            <extracomment>AC power supply state</extracomment>
            <translation> Stato dell'alimentazione di rete</translation>
        </message>
        <message id="kKindBatteryState">
            <source>Stan akumulatora</source>
            <extracomment>Battery state</extracomment>
            <translation>Stato della batteria</translation>
        </message>
        <message id="kSelectAll">
            <source>Zaznacz wszystko</source>
            <extracomment>Select all</extracomment>
            <translation>Seleziona tutto</translation>
        </message>
        <message id="kDeselectAll">
            <source>Odznacz wszystko</source>
            <extracomment>Deselect all</extracomment>
            <translation>Deseleziona tutto</translation>
        </message>
        <message id="kEvColDate">
            <source>Data</source>
            <extracomment>Date</extracomment>
            <translation>Data</translation>
        </message>
        <message id="kEvColTime">
            <source>Czas</source>
            <extracomment>Time</extracomment>
            <translation>Ora</translation>
        </message>
        <message id="kEvColEvents">
            <source>Zdarzenia</source>
            <extracomment>Events</extracomment>
            <translation>Eventi</translation>
        </message>
        <message id="kEvColUser">
            <source>Użytkownik</source>
            <extracomment>User</extracomment>
            <translation>Utente</translation>
        </message>
        <message id="kEvColDetails">
            <source>Szczegóły</source>
            <extracomment>Details</extracomment>
            <translation>Dettagli</translation>
        </message>
        <message id="kEvColModuleName">
            <source>Nazwa modułu</source>
            <extracomment>Module name</extracomment>
            <translation>Nome del modulo</translation>
        </message>
        <message id="kEvColAddress">
            <source>Adres</source>
            <extracomment>Address</extracomment>
            <translation>Indirizzo</translation>
        </message>
        <message id="kEvColPayroll">
            <source>Nr księgowy</source>
            <extracomment>Ledger no.</extracomment>
            <translation>N. contabile</translation>
        </message>
        <message id="kEvColE">
            <source>E</source>
            <extracomment>E</extracomment>
            <translation>E</translation>
        </message>
        <message id="kEvColU">
            <source>U</source>
            <extracomment>U</extracomment>
            <translation>U</translation>
        </message>
        <message id="kEvColS">
            <source>S</source>
            <extracomment>S</extracomment>
            <translation>S</translation>
        </message>
        <message id="kEvWaitTitle">
            <source>Czekaj</source>
            <extracomment>Wait</extracomment>
            <translation>Attendere</translation>
        </message>
        <message id="kEvOpeningDatabase">
            <source>Trwa otwieranie bazy zdarzeń</source>
            <extracomment>Loading data from database</extracomment>
            <translation>Apertura del database eventi in corso</translation>
        </message>
        <message id="kEvFilterOn">
            <source>Filtr zdarzeń włączony</source>
            <extracomment>Event filter enabled</extracomment>
            <translation>Filtro eventi attivo</translation>
        </message>
        <message id="kEvFilterKinds">
            <source>Typy zdarzeń: %d z %d</source>
            <extracomment>Event kinds: %d of %d</extracomment>
            <translation>Tipi di eventi: %d su %d</translation>
        </message>
        <message id="kEvFilterUsers">
            <source>Użytkownicy: %s</source>
            <extracomment>Users: %s</extracomment>
            <translation>Utenti: %s</translation>
        </message>
        <message id="kEvFilterUserList">
            <source>Użytkownicy z listy: %d, grupy: %d</source>
            <extracomment>Users from the list: %d, groups: %d</extracomment>
            <translation>Utenti dall'elenco: %d, gruppi: %d</translation>
        </message>
        <message id="kEvFilterModules">
            <source>Moduły: %s</source>
            <extracomment>Modules: %s</extracomment>
            <translation>Moduli: %s</translation>
        </message>
        <message id="kEvFilterFrom">
            <source>Od %s</source>
            <extracomment>From %s</extracomment>
            <translation>Dal %s</translation>
        </message>
        <message id="kEvFilterTo">
            <source>Do %s</source>
            <extracomment>To %s</extracomment>
            <translation>Al %s</translation>
        </message>
        <message id="kEvSelectEvents">
            <source>Wybierz zdarzenia!</source>
            <extracomment>Select events!</extracomment>
            <translation>Scegliere gli eventi!</translation>
        </message>
        <message id="kEvAllSystemUsers">
            <source>Wszyscy użytkownicy systemu</source>
            <extracomment>All system users</extracomment>
            <translation>Tutti gli utenti del sistema</translation>
        </message>
        <message id="kEvNewFilter">
            <source>Nowy filtr</source>
            <extracomment>New filter</extracomment>
            <translation>Nuovo filtro</translation>
        </message>
        <message id="kEvChooseFilter">
            <source>Wybierz filtr</source>
            <extracomment>Choose a filter</extracomment>
            <translation>Scegliere un filtro</translation>
        </message>
        <message id="kEvDeleteFilterAsk">
            <source>Czy usunąć filtr zdarzeń &quot;%s&quot;?</source>
            <extracomment>Delete the event filter &quot;%s&quot;?</extracomment>
            <translation>Eliminare il filtro eventi &quot;%s&quot;?</translation>
        </message>
        <message id="kEvTotalLabel">
            <source> Całkowita liczba zdarzeń: </source>
            <extracomment>Total events number: </extracomment>
            <translation> Numero totale di eventi: </translation>
        </message>
        <message id="kEvMemoryFile">
            <source>%s (Memory:%d) --&gt; File:%s</source>
            <extracomment>%s (Memory:%d) --&gt; File:%s</extracomment>
            <translation>%s (Memoria:%d) --&gt; File:%s</translation>
        </message>
        <message id="kEvToReadLabel">
            <source> Liczba zdarzeń do pobrania: </source>
            <extracomment>Number of events to be read: </extracomment>
            <translation> Numero di eventi da scaricare: </translation>
        </message>
        <message id="kEvTracking">
            <source>Śledzenie</source>
            <extracomment>Tracking</extracomment>
            <translation>Monitoraggio</translation>
        </message>
        <message id="kEvTrackingHint">
            <source>Włączenie/wyłączenie śledzenia zdarzeń</source>
            <extracomment>Events tracking enable/disable</extracomment>
            <translation>Attivazione/disattivazione del monitoraggio eventi</translation>
        </message>
        <message id="kEvReadoutHint">
            <source>Włączenie/wyłączenie pobierania zdarzeń</source>
            <extracomment>Events readout enable/disable</extracomment>
            <translation>Attivazione/disattivazione dello scaricamento eventi</translation>
        </message>
        <message id="kEvMenuEvents">
            <source>Zdarzenia</source>
            <extracomment>Events</extracomment>
            <translation>Eventi</translation>
        </message>
        <message id="kEvMenuFilter">
            <source>Filtr zdarzeń</source>
            <extracomment>Event filter</extracomment>
            <translation>Filtro eventi</translation>
        </message>
        <message id="kEvMenuBackup">
            <source>Eksportuj</source>
            <extracomment>Export</extracomment>
            <translation>Esporta</translation>
        </message>
        <message id="kEvMenuColours">
            <source>Kolory zdarzeń</source>
            <extracomment>Event colours</extracomment>
            <translation>Colori degli eventi</translation>
        </message>
        <message id="kEvMenuExport">
            <source>Eksport</source>
            <extracomment>Export</extracomment>
            <translation>Esportazione</translation>
        </message>
        <message id="kEvMenuExportAs">
            <source>Eksport zdarzeń w formacie %s</source>
            <extracomment>Export events in %s format</extracomment>
            <translation>Esportazione degli eventi nel formato %s</translation>
        </message>
        <message id="kEvMenuToRead">
            <source>Zdarzenia do pobrania</source>
            <extracomment>Events to read</extracomment>
            <translation>Eventi da scaricare</translation>
        </message>
        <message id="kEvMenuPresence">
            <source>Raport obecności</source>
            <extracomment>Presence report</extracomment>
            <translation>Rapporto presenze</translation>
        </message>
        <message id="kEvMenuPresenceControl">
            <source>Kontrola obecności</source>
            <extracomment>Presence control</extracomment>
            <translation>Controllo presenze</translation>
        </message>
        <message id="kEvMenuPreview">
            <source>Podgląd</source>
            <extracomment>Preview</extracomment>
            <translation>Anteprima</translation>
        </message>
        <message id="kEvMenuUserPreview">
            <source>Podgląd użytkownika</source>
            <extracomment>User preview</extracomment>
            <translation>Anteprima utente</translation>
        </message>
        <message id="kEvMenuReports">
            <source>Raporty</source>
            <extracomment>Reports</extracomment>
            <translation>Rapporti</translation>
        </message>
        <message id="kEvMenuMakeReport">
            <source>Wykonaj raport</source>
            <extracomment>Make a report</extracomment>
            <translation>Crea rapporto</translation>
        </message>
        <message id="kEvMenuArchive">
            <source>Eksport do archiwum</source>
            <extracomment>Export to the archive</extracomment>
            <translation>Esportazione nell'archivio</translation>
        </message>
        <message id="kEvToReadTitle">
            <source> Liczba zdarzeń do pobrania: </source>
            <extracomment>Number of events to be read: </extracomment>
            <translation> Numero di eventi da scaricare: </translation>
        </message>
        <message id="kEvEventTypes">
            <source>Typy zdarzeń</source>
            <extracomment>Event types</extracomment>
            <translation>Tipi di eventi</translation>
        </message>
        <message id="kEvInvert">
            <source>Odwróć zaznaczenie</source>
            <extracomment>Invert selection</extracomment>
            <translation>Inverti selezione</translation>
        </message>
        <message id="kEvApply">
            <source>Zastosuj</source>
            <extracomment>Apply</extracomment>
            <translation>Applica</translation>
        </message>
        <message id="kEvReset">
            <source>Resetuj</source>
            <extracomment>Reset</extracomment>
            <translation>Reimposta</translation>
        </message>
        <message id="kEvCancel">
            <source>Anuluj</source>
            <extracomment>Cancel</extracomment>
            <translation>Annulla</translation>
        </message>
        <message id="kEvSave">
            <source>Zapisz</source>
            <extracomment>Save</extracomment>
            <translation>Salva</translation>
        </message>
        <message id="kEvDelete">
            <source>Usuń</source>
            <extracomment>Remove</extracomment>
            <translation>Elimina</translation>
        </message>
        <message id="kEvUsersBox">
            <source>Użytkownicy</source>
            <extracomment>Users</extracomment>
            <translation>Utenti</translation>
        </message>
        <message id="kEvModulesBox">
            <source>Moduły</source>
            <extracomment>Modules</extracomment>
            <translation>Moduli</translation>
        </message>
        <message id="kEvFromDate">
            <source>Od</source>
            <extracomment>From</extracomment>
            <translation>Dal</translation>
        </message>
        <message id="kEvToDate">
            <source>Do</source>
            <extracomment>To</extracomment>
            <translation>Al</translation>
        </message>
        <message id="kEvProgramEvents">
            <source>Zdarzenia programu</source>
            <extracomment>Program events</extracomment>
            <translation>Eventi del programma</translation>
        </message>
        <message id="kEvWindowTitle">
            <source>Zdarzenia</source>
            <extracomment>Events</extracomment>
            <translation>Eventi</translation>
        </message>
        <message id="kEvDateRange">
            <source>Zakres dat</source>
            <extracomment>Date range</extracomment>
            <translation>Intervallo di date</translation>
        </message>
        <message id="kEvSavedFilters">
            <source>Zapisane filtry</source>
            <extracomment>Saved filters</extracomment>
            <translation>Filtri salvati</translation>
        </message>
        <message id="kEvCsv">
            <source>CSV</source>
            <extracomment>CSV</extracomment>
            <translation>CSV</translation>
        </message>
        <message id="kEvExcel">
            <source>Excel</source>
            <extracomment>Excel</extracomment>
            <translation>Excel</translation>
        </message>
        <message id="kAlDoorOpenLong">
            <source>Długo otwarte drzwi</source>
            <extracomment>Long open door</extracomment>
            <translation>Porta aperta a lungo</translation>
        </message>
        <message id="kAlDoorBlocked">
            <source>Przejście zablokowane</source>
            <extracomment> Door blocked</extracomment>
            <translation>Varco bloccato</translation>
        </message>
        <message id="kAlForcedEntry">
            <source>Wejście siłowe</source>
            <extracomment>Forced entry</extracomment>
            <translation>Ingresso forzato</translation>
        </message>
        <message id="kAlScan">
            <source>Próba skanowania</source>
            <extracomment>5 invalid attempts</extracomment>
            <translation>Tentativo di scansione</translation>
        </message>
        <message id="kAlService">
            <source>Włączenie trybu serwisowego</source>
            <extracomment>Start of service mode</extracomment>
            <translation>Inizio della modalità di servizio</translation>
        </message>
        <message id="kAlClockFailure">
            <source>Awaria zegara</source>
            <extracomment>Failure of clock</extracomment>
            <translation>Guasto dell'orologio</translation>
        </message>
        <message id="kAlNoTerminal">
            <source>Brak obecności terminala</source>
            <extracomment>No terminal presence</extracomment>
            <translation>Assenza del terminale</translation>
        </message>
        <message id="kAlModuleTamper">
            <source>Sabotaż modułu</source>
            <extracomment>Module tamper</extracomment>
            <translation>Manomissione del modulo</translation>
        </message>
        <message id="kAlBuf50">
            <source>Bufor zdarzeń zapełniony w 50%</source>
            <extracomment>Event log 50% filled</extracomment>
            <translation>Buffer eventi pieno al 50%</translation>
        </message>
        <message id="kAlBuf90">
            <source>Bufor zdarzeń zapełniony w 90%</source>
            <extracomment>Event log 90% filled</extracomment>
            <translation>Buffer eventi pieno al 90%</translation>
        </message>
        <message id="kAlDoorUnblocked">
            <source>Przejście odblokowane</source>
            <extracomment>Door unblocked</extracomment>
            <translation>Varco sbloccato</translation>
        </message>
        <message id="kAlAcFailure">
            <source>Awaria zasilania AC</source>
            <extracomment>AC supply failure</extracomment>
            <translation>Guasto alimentazione AC</translation>
        </message>
        <message id="kAlLowBattery">
            <source>Rozładowany akumulator</source>
            <extracomment>Low battery</extracomment>
            <translation>Batteria scarica</translation>
        </message>
        <message id="kAlNoBattery">
            <source>Brak akumulatora</source>
            <extracomment>Lack of battery</extracomment>
            <translation>Batteria assente</translation>
        </message>
        <message id="kAlDoorOpen">
            <source>Otwarte drzwi</source>
            <extracomment>Door open</extracomment>
            <translation>Porta aperta</translation>
        </message>
        <message id="kAlTerminalTamper">
            <source>Sabotaż terminala</source>
            <extracomment>Keypad/reader tamper</extracomment>
            <translation>Manomissione del terminale</translation>
        </message>
        <message id="kAlOutput1">
            <source>Wyjście 1</source>
            <extracomment>Output 1</extracomment>
            <translation>Uscita 1</translation>
        </message>
        <message id="kAlOutput2">
            <source>Wyjście 2</source>
            <extracomment>Output 2</extracomment>
            <translation>Uscita 2</translation>
        </message>
        <message id="kAlRelay">
            <source>Przekaźnik</source>
            <extracomment>Relay</extracomment>
            <translation>Relè</translation>
        </message>
        <message id="kAlPowerGroup">
            <source>Stan zasilania</source>
            <extracomment>Power supply state</extracomment>
            <translation>Stato dell'alimentazione</translation>
        </message>
        <message id="kAlTerminalsGroup">
            <source>Stan terminali</source>
            <extracomment>State of keypad/reader</extracomment>
            <translation>Stato dei terminali</translation>
        </message>
        <message id="kAlDoorGroup">
            <source>Stan przejścia</source>
            <extracomment>Door state</extracomment>
            <translation>Stato del varco</translation>
        </message>
        <message id="kAlIoGroup">
            <source>Stan wejść, wyjść, przekaźnika</source>
            <extracomment>Inputs, outputs, relay state</extracomment>
            <translation>Stato di ingressi, uscite, relè</translation>
        </message>
        <message id="kAlWindowCaption">
            <source>Sygnalizacja stanow alarmowych</source>
            <extracomment>Alarm state signalling</extracomment>
            <translation>Segnalazione degli stati di allarme</translation>
        </message>
        <message id="kAlNoSoundDevice">
            <source>Brak urządzenia dźwiękowego – sygnalizacja tylko na ekranie</source>
            <extracomment>No sound device – signalling on the screen only</extracomment>
            <translation>Nessun dispositivo audio - segnalazione solo sullo schermo</translation>
        </message>
        <message id="kAlPopupSetting">
            <source>Pokaż okno przy alarmie</source>
            <extracomment>Show the window on an alarm</extracomment>
            <translation>Mostra la finestra in caso di allarme</translation>
        </message>
        <message id="kAlSoundSetting">
            <source>Sygnalizacja dźwiękowa</source>
            <extracomment>Sound signalling</extracomment>
            <translation>Segnalazione acustica</translation>
        </message>
        <message id="kAlSoundFile">
            <source>Plik dźwięku</source>
            <extracomment>Sound file</extracomment>
            <translation>File audio</translation>
        </message>
        <message id="kAlWavFilter">
            <source>Plik (*.wav)</source>
            <extracomment>File (*.wav)</extracomment>
            <translation>File (*.wav)</translation>
        </message>
        <message id="kAlAcknowledgeHint">
            <source>Potwierdź</source>
            <extracomment>Acknowledge</extracomment>
            <translation>Conferma</translation>
        </message>
        <message id="kAlAlarmModules">
            <source>Moduły z niepotwierdzonymi alarmami</source>
            <extracomment>Modules with unacknowledged alarms</extracomment>
            <translation>Moduli con allarmi non confermati</translation>
        </message>
        <message id="kAlNotifyBody">
            <source>Moduł %d  %s</source>
            <extracomment>Module %d  %s</extracomment>
            <translation>Modulo %d  %s</translation>
        </message>
        <message id="kAlChooseSound">
            <source>Wybierz dźwięk alarmu</source>
            <extracomment>Choose the alarm sound</extracomment>
            <translation>Scegliere il suono dell'allarme</translation>
        </message>
        <message id="kAlSettingsGroup">
            <source>Sygnalizacja</source>
            <extracomment>Signalling</extracomment>
            <translation>Segnalazione</translation>
        </message>
        <message id="kAlSoundUnplayable">
            <source>Nie można odtworzyć pliku %s; gra wbudowany dźwięk</source>
            <extracomment>Cannot play the file %s; the built-in sound plays</extracomment>
            <translation>Impossibile riprodurre il file %s; viene riprodotto il suono incorporato</translation>
        </message>
        <message id="kCentralProgressNotSite">
            <source>wiersz postępu źródła %s nie należy do tego obiektu</source>
            <extracomment>the progress row of source %s is not this site's</extracomment>
            <translation>la riga di avanzamento della sorgente %s non appartiene a questo sito</translation>
        </message>
        <message id="kCentralDiverged">
            <source>lokalny wiersz %d nie jest wierszem zapisanym jako znacznik (baza odtworzona, zastąpiona albo zmieniona)</source>
            <extracomment>the local row %d is not the row stored as the mark (the database was restored, replaced or changed)</extracomment>
            <translation>la riga locale %d non è la riga salvata come segno (database ripristinato, sostituito o modificato)</translation>
        </message>
        <message id="kCentralMarkBack">
            <source>znacznik źródła %s cofnął się</source>
            <extracomment>the mark of source %s went back</extracomment>
            <translation>il segno della sorgente %s è tornato indietro</translation>
        </message>
        <message id="kCentralLocalUnreadable">
            <source>nie można odczytać bazy zdarzeń</source>
            <extracomment>the event database cannot be read</extracomment>
            <translation>impossibile leggere il database eventi</translation>
        </message>
        <message id="kCentralGroup">
            <source>Centralny magazyn zdarzeń</source>
            <extracomment>Central event store</extracomment>
            <translation>Archivio centrale degli eventi</translation>
        </message>
        <message id="kCentralConninfo">
            <source>Połączenie (conninfo):</source>
            <extracomment>Connection (conninfo):</extracomment>
            <translation>Connessione (conninfo):</translation>
        </message>
        <message id="kCentralPushOn">
            <source>Wysyłaj zdarzenia do magazynu centralnego</source>
            <extracomment>Push the events into the central store</extracomment>
            <translation>Invia gli eventi all'archivio centrale</translation>
        </message>
        <message id="kCentralPasswordRefused">
            <source>Tekst połączenia zawiera hasło. Zapisz hasło w ~/.pgpass albo użyj certyfikatu klienta; ustawień magazynu centralnego nie zapisano.</source>
            <extracomment>The connection text holds a password. Keep the password in ~/.pgpass or use a client certificate; the central store settings were not saved.</extracomment>
            <translation>Il testo di connessione contiene una password. Conservare la password in ~/.pgpass o usare un certificato client; le impostazioni dell'archivio centrale non sono state salvate.</translation>
        </message>
        <message id="kCentralStatusWaiting">
            <source>Centrala: czeka %d zdarzenie|Centrala: czekają %d zdarzenia|Centrala: czeka %d zdarzeń</source>
            <extracomment>Central store: %d event waiting|Central store: %d events waiting</extracomment>
            <translation>Centrale: %d evento in attesa|Centrale: %d eventi in attesa</translation>
        </message>
        <message id="kCentralStatusStarting">
            <source>Centrala: łączenie</source>
            <extracomment>Central store: connecting</extracomment>
            <translation>Centrale: connessione</translation>
        </message>
        <message id="kCentralStatusError">
            <source>%s; ostatni błąd: %s</source>
            <extracomment>%s; last error: %s</extracomment>
            <translation>%s; ultimo errore: %s</translation>
        </message>
        <message id="kCentralStatusSent">
            <source>Centrala: wszystko wysłane</source>
            <extracomment>Central store: every event sent</extracomment>
            <translation>Centrale: tutto inviato</translation>
        </message>
    </context>
    <context>
        <name>schedules</name>
        <message id="kSchDailyLimit">
            <source>Wyczerpano limit schematów dziennych!</source>
            <extracomment>Daily schedule limit exhausted!</extracomment>
            <translation>Limite di programmi giornalieri esaurito!</translation>
        </message>
        <message id="kSchExists">
            <source>Podany schemat czasowy już istnieje</source>
            <extracomment>Entered schedule already exist</extracomment>
            <translation>Il programma orario indicato esiste già</translation>
        </message>
        <message id="kSchDailyDefaultName">
            <source>Sch. dzienny </source>
            <extracomment>Daily sch. </extracomment>
            <translation>Prog. giorn. </translation>
        </message>
        <message id="kSchDeleteDaily">
            <source>Czy usunąć schemat dzienny?</source>
            <extracomment>Remove daily schedule?</extracomment>
            <translation>Eliminare il programma giornaliero?</translation>
        </message>
        <message id="kSchFrameNotAdded">
            <source>Nie można dodać ramki czasowej</source>
            <extracomment>Time slot cennot be added</extracomment>
            <translation>Impossibile aggiungere la fascia oraria</translation>
        </message>
        <message id="kSchFrameCounters">
            <source>Liczba ramek czasowych %d   pozostało wolnych %d</source>
            <extracomment>Number of time slots %d   remained available %d</extracomment>
            <translation>Numero di fasce orarie %d   ancora libere %d</translation>
        </message>
        <message id="kSchDailyMissing">
            <source>Schemat dzienny %d nie istnieje</source>
            <extracomment>Daily schedule %d does not exist</extracomment>
            <translation>Il programma giornaliero %d non esiste</translation>
        </message>
        <message id="kSchFrameMissing">
            <source>Ramka %d nie istnieje</source>
            <extracomment>Frame %d does not exist</extracomment>
            <translation>La fascia %d non esiste</translation>
        </message>
        <message id="kSchInvalidTime">
            <source>Niepoprawny czas ramki (od 00:00 do 23:59, do najpóźniej 24:00)</source>
            <extracomment>Invalid frame time (from 00:00 to 23:59, to 24:00 at the latest)</extracomment>
            <translation>Ora della fascia non valida (da 00:00 a 23:59, fino alle 24:00 al massimo)</translation>
        </message>
        <message id="kSchDailyUsedBy">
            <source>Schemat dzienny %s jest używany w schematach tygodniowych: %s.Te dni otrzymają brak dostępu.</source>
            <extracomment>Daily schedule %s is used in the weekly schedules: %s.
Those days will get no access.</extracomment>
            <translation>Il programma giornaliero %s è usato nei programmi settimanali: %s.
Quei giorni non avranno accesso.</translation>
        </message>
        <message id="kSchWeeklyLimit">
            <source>Wyczerpano limit schematów tygodniowych!</source>
            <extracomment>Weekly schedule limit is finished</extracomment>
            <translation>Limite di programmi settimanali esaurito!</translation>
        </message>
        <message id="kSchWeeklyDefaultName">
            <source>Schem. tyg. </source>
            <extracomment>Weekly sch. </extracomment>
            <translation>Prog. sett. </translation>
        </message>
        <message id="kSchWeeklyUsedByUsers">
            <source>Schemat %s został już przydzielony użytkownikom!Usunięcie schematu spowoduje ustawienie brak dostępu tym użytkownikom.</source>
            <extracomment>Schedule %s has already been assigned to users!
Removing the schedule will set no access for those users.</extracomment>
            <translation>Il programma %s è già stato assegnato a utenti!
L'eliminazione del programma lascerà quegli utenti senza accesso.</translation>
        </message>
        <message id="kSchWeeklyUsedByDoor">
            <source>Schemat %s jest wykorzystywany do sterowania odblokowaniem/zablokowaniem przejścia!</source>
            <extracomment>Schedule %s controls the door unblocking/blocking!</extracomment>
            <translation>Il programma %s comanda lo sblocco/blocco del varco!</translation>
        </message>
        <message id="kSchDeleteWeekly">
            <source>Czy usunąć schemat tygodniowy?</source>
            <extracomment>Remove weekly schedule?</extracomment>
            <translation>Eliminare il programma settimanale?</translation>
        </message>
        <message id="kSchAttention">
            <source>Uwaga!</source>
            <extracomment>Warning!</extracomment>
            <translation>Attenzione!</translation>
        </message>
        <message id="kSchWeeklyCounters">
            <source>Liczba schematów tygodniowych %d   pozostało wolnych %d</source>
            <extracomment>Number of weekly schedules %d   remained available %d</extracomment>
            <translation>Numero di programmi settimanali %d   ancora liberi %d</translation>
        </message>
        <message id="kSchWeeklyMissing">
            <source>Schemat tygodniowy %d nie istnieje</source>
            <extracomment>Weekly schedule %d does not exist</extracomment>
            <translation>Il programma settimanale %d non esiste</translation>
        </message>
        <message id="kSchWeeklyForDoor">
            <source>Schemat %s steruje przejściem i nie może być przydzielony użytkownikom</source>
            <extracomment>Schedule %s controls the passage and cannot be assigned to users</extracomment>
            <translation>Il programma %s comanda il varco e non può essere assegnato agli utenti</translation>
        </message>
        <message id="kSchUserMissing">
            <source>Użytkownik %d nie istnieje</source>
            <extracomment>User %d does not exist</extracomment>
            <translation>L'utente %d non esiste</translation>
        </message>
        <message id="kSchGroupMissing">
            <source>Grupa %d nie istnieje</source>
            <extracomment>Group %d does not exist</extracomment>
            <translation>Il gruppo %d non esiste</translation>
        </message>
        <message id="kSchModuleMissing">
            <source>Moduł o adresie %d nie istnieje</source>
            <extracomment>The module of address %d does not exist</extracomment>
            <translation>Il modulo con indirizzo %d non esiste</translation>
        </message>
        <message id="kSchAccess">
            <source>Dostęp</source>
            <extracomment>Access</extracomment>
            <translation>Accesso</translation>
        </message>
        <message id="kSchNoAccess">
            <source>Brak dostępu</source>
            <extracomment>Access denied</extracomment>
            <translation>Nessun accesso</translation>
        </message>
        <message id="kSchNoChange">
            <source>   -----</source>
            <extracomment>   -----</extracomment>
            <translation>   -----</translation>
        </message>
        <message id="kSchDoorOpenAllDay">
            <source>Przejście otwarte cały czas</source>
            <extracomment>Passage open all the time</extracomment>
            <translation>Varco sempre aperto</translation>
        </message>
        <message id="kSchDoorClosedAllDay">
            <source>Przejście zamknięte cały czas</source>
            <extracomment>Passage closed all the time</extracomment>
            <translation>Varco sempre chiuso</translation>
        </message>
        <message id="kSchExceptionDefaultName">
            <source>Wyjątek</source>
            <extracomment>Exception</extracomment>
            <translation>Eccezione</translation>
        </message>
        <message id="kSchNotContinuous">
            <source>Nie można utworzyć wyjątku ponieważzaznaczony przedział czasu nie jest ciągły!</source>
            <extracomment>Cannot create an exception because
the marked time span is not continuous!</extracomment>
            <translation>Impossibile creare un'eccezione perché
il periodo selezionato non è continuo!</translation>
        </message>
        <message id="kSchEnterExceptionName">
            <source>Wprowadź nazwę wyjątku!</source>
            <extracomment>Enter the exception name!</extracomment>
            <translation>Inserire il nome dell'eccezione!</translation>
        </message>
        <message id="kSchEnterCorrectDate">
            <source>Wprowadź poprawną datę!</source>
            <extracomment>Enter the correct date!</extracomment>
            <translation>Inserire una data valida!</translation>
        </message>
        <message id="kSchExcDailyDefaultName">
            <source>Sch. dzienny wyj. </source>
            <extracomment>Exceptional daily schedule</extracomment>
            <translation>Prog. giorn. ecc. </translation>
        </message>
        <message id="kSchDeleteExcDaily">
            <source>Czy usunąć wyjątkowy schemat dzienny?</source>
            <extracomment>Remove exceptional daily schedule?</extracomment>
            <translation>Eliminare il programma giornaliero eccezionale?</translation>
        </message>
        <message id="kSchExceptionLimit">
            <source>Wyczerpano limit wyjątków!</source>
            <extracomment>The exception limit has been reached!</extracomment>
            <translation>Limite di eccezioni esaurito!</translation>
        </message>
        <message id="kSchExcScheduleLimit">
            <source>Wyczerpano limit wyjątkowych schematów dziennych!</source>
            <extracomment>The limit of exceptional daily schedules has been reached!</extracomment>
            <translation>Limite di programmi giornalieri eccezionali esaurito!</translation>
        </message>
        <message id="kSchExcFrameLimit">
            <source>Wyczerpano limit wyjątkowych ramek czasowych!</source>
            <extracomment>The limit of exceptional time frames has been reached!</extracomment>
            <translation>Limite di fasce orarie eccezionali esaurito!</translation>
        </message>
        <message id="kSchEndBeforeStart">
            <source>Koniec wyjątku nie może być wcześniejszy niż jego początek!</source>
            <extracomment>The end of an exception cannot be earlier than its start!</extracomment>
            <translation>La fine di un'eccezione non può precedere il suo inizio!</translation>
        </message>
        <message id="kSchExceptionMissing">
            <source>Wyjątek %d nie istnieje</source>
            <extracomment>Exception %d does not exist</extracomment>
            <translation>L'eccezione %d non esiste</translation>
        </message>
        <message id="kSchExcScheduleMissing">
            <source>Wyjątkowy schemat dzienny %d nie istnieje</source>
            <extracomment>Exceptional daily schedule %d does not exist</extracomment>
            <translation>Il programma giornaliero eccezionale %d non esiste</translation>
        </message>
        <message id="kSchExcFrameAfterEnd">
            <source>Ostatnia ramka kończy się o północy: nie można dodać następnej</source>
            <extracomment>The last frame ends at midnight: no further one can be added</extracomment>
            <translation>L'ultima fascia termina a mezzanotte: impossibile aggiungerne un'altra</translation>
        </message>
        <message id="kSchNoMarkedDays">
            <source>Nie zaznaczono żadnego dnia</source>
            <extracomment>No day is marked</extracomment>
            <translation>Nessun giorno selezionato</translation>
        </message>
        <message id="kSchDayMon">
            <source>Pn</source>
            <extracomment>Mo</extracomment>
            <translation>Lu</translation>
        </message>
        <message id="kSchDayMon+1">
            <source>Wt</source>
            <extracomment>Tu</extracomment>
            <translation>Ma</translation>
        </message>
        <message id="kSchDayMon+2">
            <source>Śr</source>
            <extracomment>We</extracomment>
            <translation>Me</translation>
        </message>
        <message id="kSchDayMon+3">
            <source>Cz</source>
            <extracomment>Th</extracomment>
            <translation>Gi</translation>
        </message>
        <message id="kSchDayMon+4">
            <source>Pt</source>
            <extracomment>Fr</extracomment>
            <translation>Ve</translation>
        </message>
        <message id="kSchDayMon+5">
            <source>So</source>
            <extracomment>Sa</extracomment>
            <translation>Sa</translation>
        </message>
        <message id="kSchDaySun">
            <source>Nd</source>
            <extracomment>Su</extracomment>
            <translation>Do</translation>
        </message>
        <message id="kExpModuleMissing">
            <source>Moduł o adresie %d nie istnieje w konfiguracji</source>
            <extracomment>The module of address %d does not exist in the configuration</extracomment>
            <translation>Il modulo con indirizzo %d non esiste nella configurazione</translation>
        </message>
        <message id="kExpUserMissing">
            <source>Użytkownik %s nie istnieje</source>
            <extracomment>User %s does not exist</extracomment>
            <translation>L'utente %s non esiste</translation>
        </message>
        <message id="kExpNoRecord">
            <source>Użytkownik nie ma zapisu dla modułu %d</source>
            <extracomment>The user has no record for module %d</extracomment>
            <translation>L'utente non ha un record per il modulo %d</translation>
        </message>
        <message id="kExpNotPresent">
            <source>Użytkownik nie jest obecny w module %d</source>
            <extracomment>The user is not present in module %d</extracomment>
            <translation>L'utente non è presente nel modulo %d</translation>
        </message>
        <message id="kExpPresent">
            <source>Użytkownik jest obecny w module %d</source>
            <extracomment>The user is present in module %d</extracomment>
            <translation>L'utente è presente nel modulo %d</translation>
        </message>
        <message id="kExpNotYetWritten">
            <source>Użytkownik nie został jeszcze zapisany do modułu</source>
            <extracomment>The user has not been written to the module yet</extracomment>
            <translation>L'utente non è ancora stato scritto nel modulo</translation>
        </message>
        <message id="kExpChangeNotWritten">
            <source>Zmiany użytkownika nie zostały jeszcze zapisane do modułu</source>
            <extracomment>The user's changes have not been written to the module yet</extracomment>
            <translation>Le modifiche dell'utente non sono ancora state scritte nel modulo</translation>
        </message>
        <message id="kExpRemovalPending">
            <source>Usunięcie użytkownika nie zostało jeszcze zapisane do modułu</source>
            <extracomment>The user's removal has not been written to the module yet</extracomment>
            <translation>L'eliminazione dell'utente non è ancora stata scritta nel modulo</translation>
        </message>
        <message id="kExpGroup">
            <source>Użytkownik należy do grupy %d: %s</source>
            <extracomment>The user belongs to group %d: %s</extracomment>
            <translation>L'utente appartiene al gruppo %d: %s</translation>
        </message>
        <message id="kExpLimitZero">
            <source>Limit wejść: wyczerpany</source>
            <extracomment>Entry limit: used up</extracomment>
            <translation>Limite di ingressi: esaurito</translation>
        </message>
        <message id="kExpLimitOff">
            <source>Limit wejść: wyłączony</source>
            <extracomment>Entry limit: off</extracomment>
            <translation>Limite di ingressi: disattivato</translation>
        </message>
        <message id="kExpLimitN">
            <source>Limit wejść: %d</source>
            <extracomment>Entry limit: %d</extracomment>
            <translation>Limite di ingressi: %d</translation>
        </message>
        <message id="kExpWeeklyAccess">
            <source>Schemat użytkownika: Dostęp o każdej porze</source>
            <extracomment>User's schedule: Access at any time</extracomment>
            <translation>Programma dell'utente: Accesso a qualsiasi ora</translation>
        </message>
        <message id="kExpWeeklyNoAccess">
            <source>Schemat użytkownika: Brak dostępu</source>
            <extracomment>User's schedule: No access</extracomment>
            <translation>Programma dell'utente: Nessun accesso</translation>
        </message>
        <message id="kExpWeeklyN">
            <source>Schemat tygodniowy użytkownika %d: %s</source>
            <extracomment>User's weekly schedule %d: %s</extracomment>
            <translation>Programma settimanale dell'utente %d: %s</translation>
        </message>
        <message id="kExpWeeklyMissing">
            <source>Schemat tygodniowy %d nie istnieje</source>
            <extracomment>Weekly schedule %d does not exist</extracomment>
            <translation>Il programma settimanale %d non esiste</translation>
        </message>
        <message id="kExpException">
            <source>Wyjątek %d &quot;%s&quot; obejmuje datę %s: %s</source>
            <extracomment>Exception %d &quot;%s&quot; covers the date %s: %s</extracomment>
            <translation>L'eccezione %d &quot;%s&quot; copre la data %s: %s</translation>
        </message>
        <message id="kExpExceptionNoChange">
            <source>Wyjątek %d &quot;%s&quot; obejmuje datę %s bez zmiany dla tego schematu</source>
            <extracomment>Exception %d &quot;%s&quot; covers the date %s without a change for this schedule</extracomment>
            <translation>L'eccezione %d &quot;%s&quot; copre la data %s senza modifiche per questo programma</translation>
        </message>
        <message id="kExpDayValue">
            <source>Dzień %s: %s</source>
            <extracomment>Day %s: %s</extracomment>
            <translation>Giorno %s: %s</translation>
        </message>
        <message id="kExpInFrame">
            <source>Godzina %s mieści się w ramce %s-%s</source>
            <extracomment>The hour %s lies in the frame %s-%s</extracomment>
            <translation>L'ora %s rientra nella fascia %s-%s</translation>
        </message>
        <message id="kExpNoFrame">
            <source>Godzina %s nie mieści się w żadnej ramce schematu %s</source>
            <extracomment>The hour %s lies in no frame of schedule %s</extracomment>
            <translation>L'ora %s non rientra in alcuna fascia del programma %s</translation>
        </message>
        <message id="kExpDoorBlockedTime">
            <source>Przejście zablokowane w godzinach %s-%s</source>
            <extracomment>Passage blocked in the hours %s-%s</extracomment>
            <translation>Varco bloccato dalle %s alle %s</translation>
        </message>
        <message id="kExpDoorBlockedSchedule">
            <source>Przejście zablokowane według schematu %d: %s</source>
            <extracomment>Passage blocked by schedule %d: %s</extracomment>
            <translation>Varco bloccato secondo il programma %d: %s</translation>
        </message>
        <message id="kExpDoorUnblockedTime">
            <source>Przejście odblokowane w godzinach %s-%s</source>
            <extracomment>Passage unblocked in the hours %s-%s</extracomment>
            <translation>Varco sbloccato dalle %s alle %s</translation>
        </message>
        <message id="kExpDoorUnblockedSchedule">
            <source>Przejście odblokowane według schematu %d: %s</source>
            <extracomment>Passage unblocked by schedule %d: %s</extracomment>
            <translation>Varco sbloccato secondo il programma %d: %s</translation>
        </message>
        <message id="kExpGranted">
            <source>Dostęp</source>
            <extracomment>Access</extracomment>
            <translation>Accesso</translation>
        </message>
        <message id="kExpDenied">
            <source>Brak dostępu</source>
            <extracomment>Access denied</extracomment>
            <translation>Nessun accesso</translation>
        </message>
        <message id="kExpCardMissing">
            <source>Karta %s nie należy do żadnego użytkownika</source>
            <extracomment>The card %s belongs to no user</extracomment>
            <translation>La tessera %s non appartiene ad alcun utente</translation>
        </message>
        <message id="kExpExcDaily">
            <source>wyjątkowy schemat dzienny %d: %s</source>
            <extracomment>exceptional daily schedule %d: %s</extracomment>
            <translation>programma giornaliero eccezionale %d: %s</translation>
        </message>
        <message id="kSchRowExcFrames">
            <source>Ramki wyjątkowe</source>
            <extracomment>Exceptional frames</extracomment>
            <translation>Fasce eccezionali</translation>
        </message>
        <message id="kSchRowMissing">
            <source>brak</source>
            <extracomment>none</extracomment>
            <translation>nessuno</translation>
        </message>
        <message id="kHarCaption">
            <source>Harmonogramy dostępu użytkowników</source>
            <extracomment>Users access schedules</extracomment>
            <translation>Programmi orari di accesso degli utenti</translation>
        </message>
        <message id="kHarWeeklyPart">
            <source>Schematy tygodniowe</source>
            <extracomment>Weekly schedules</extracomment>
            <translation>Programmi settimanali</translation>
        </message>
        <message id="kHarNr">
            <source>Nr</source>
            <extracomment>No.</extracomment>
            <translation>N.</translation>
        </message>
        <message id="kHarScheduleName">
            <source>Nazwa schematu</source>
            <extracomment>Schedule name</extracomment>
            <translation>Nome del programma</translation>
        </message>
        <message id="kHarAddWeekly">
            <source>Dodaj harmonogram</source>
            <extracomment>Add schedule</extracomment>
            <translation>Aggiungi programma</translation>
        </message>
        <message id="kHarRemoveWeekly">
            <source>Usuń harmonogram</source>
            <extracomment>Remove schedule</extracomment>
            <translation>Elimina programma</translation>
        </message>
        <message id="kHarWeeklyNumberHint">
            <source>Numer nowego schematu tygodniowego</source>
            <extracomment>Number of the new weekly schedule</extracomment>
            <translation>Numero del nuovo programma settimanale</translation>
        </message>
        <message id="kHarExceptions">
            <source>Wyjątki</source>
            <extracomment>Exceptions</extracomment>
            <translation>Eccezioni</translation>
        </message>
        <message id="kHarExceptionDetails">
            <source>Szczegóły wyjątków</source>
            <extracomment>Exceptions details</extracomment>
            <translation>Dettagli delle eccezioni</translation>
        </message>
        <message id="kHarRead">
            <source>Odczyt</source>
            <extracomment>Read</extracomment>
            <translation>Lettura</translation>
        </message>
        <message id="kHarWrite">
            <source>Zapis</source>
            <extracomment>Save</extracomment>
            <translation>Scrittura</translation>
        </message>
        <message id="kHarAskRead">
            <source>Czy odczytać harmonogramy z modułów?</source>
            <extracomment>Read schedules from modules?</extracomment>
            <translation>Leggere i programmi orari dai moduli?</translation>
        </message>
        <message id="kHarAskWrite">
            <source>Czy zapisać harmonogramy do modułów?</source>
            <extracomment>Save schedules to modules?</extracomment>
            <translation>Scrivere i programmi orari nei moduli?</translation>
        </message>
        <message id="kHarLp">
            <source>Lp.</source>
            <extracomment>No.</extracomment>
            <translation>N.</translation>
        </message>
        <message id="kHarTimeSlots">
            <source>Ramki czasowe</source>
            <extracomment>Time slots</extracomment>
            <translation>Fasce orarie</translation>
        </message>
        <message id="kHarFrom">
            <source>od</source>
            <extracomment>from</extracomment>
            <translation>da</translation>
        </message>
        <message id="kHarTo">
            <source>do</source>
            <extracomment>to</extracomment>
            <translation>a</translation>
        </message>
        <message id="kHarAddDaily">
            <source>Dodaj s. dzienny</source>
            <extracomment>Add daily sch.</extracomment>
            <translation>Aggiungi prog. giorn.</translation>
        </message>
        <message id="kHarRemoveDaily">
            <source>Usuń s. dzienny</source>
            <extracomment>Remove daily sch.</extracomment>
            <translation>Elimina prog. giorn.</translation>
        </message>
        <message id="kHarAddFrame">
            <source>Dodaj ramkę</source>
            <extracomment>Add frame</extracomment>
            <translation>Aggiungi fascia</translation>
        </message>
        <message id="kHarRemoveFrame">
            <source>Usuń ramkę</source>
            <extracomment>Remove frame</extracomment>
            <translation>Elimina fascia</translation>
        </message>
        <message id="kHarDailyNumberHint">
            <source>Numer nowego schematu dziennego</source>
            <extracomment>New daily schedule number</extracomment>
            <translation>Numero del nuovo programma giornaliero</translation>
        </message>
        <message id="kHarFrameListHint">
            <source>Lista ramek czasowych</source>
            <extracomment>List of time frames</extracomment>
            <translation>Elenco delle fasce orarie</translation>
        </message>
        <message id="kHarDailyPart">
            <source>Schematy dzienne</source>
            <extracomment>Daily schedules</extracomment>
            <translation>Programmi giornalieri</translation>
        </message>
        <message id="kHarDailySchedule">
            <source>Schem. dzienne</source>
            <extracomment>Daily sched.</extracomment>
            <translation>Prog. giorn.</translation>
        </message>
        <message id="kWyjCaption">
            <source>Kalendarz dat wyjątkowych</source>
            <extracomment>Exceptional dates calendar</extracomment>
            <translation>Calendario delle date eccezionali</translation>
        </message>
        <message id="kWyjPriority">
            <source>Priorytet wyjątku</source>
            <extracomment>Exception priority</extracomment>
            <translation>Priorità dell'eccezione</translation>
        </message>
        <message id="kWyjAdd">
            <source>Dodaj</source>
            <extracomment>Add</extracomment>
            <translation>Aggiungi</translation>
        </message>
        <message id="kWyjRemove">
            <source>Usuń</source>
            <extracomment>Remove</extracomment>
            <translation>Elimina</translation>
        </message>
        <message id="kWyjDetails">
            <source>Szczegóły</source>
            <extracomment>Details</extracomment>
            <translation>Dettagli</translation>
        </message>
        <message id="kWyjName">
            <source>Nazwa</source>
            <extracomment>Name</extracomment>
            <translation>Nome</translation>
        </message>
        <message id="kWyjDay">
            <source>Dzień wyjątku</source>
            <extracomment>Exception day</extracomment>
            <translation>Giorno dell'eccezione</translation>
        </message>
        <message id="kWyjEveryYear">
            <source>Stosuj ten wyjątek każdego roku</source>
            <extracomment>Apply this exception every year</extracomment>
            <translation>Applica questa eccezione ogni anno</translation>
        </message>
        <message id="kWyjOneDay">
            <source>Wyjątek jednodniowy</source>
            <extracomment>One-day exception </extracomment>
            <translation>Eccezione di un giorno </translation>
        </message>
        <message id="kWyjApply">
            <source>Zastosuj</source>
            <extracomment>Apply</extracomment>
            <translation>Applica</translation>
        </message>
        <message id="kWyjRemoveMarking">
            <source>Usuń zaznaczenie</source>
            <extracomment>Remove marking</extracomment>
            <translation>Rimuovi selezione</translation>
        </message>
        <message id="kWyjCreate">
            <source>Utwórz wyjątek</source>
            <extracomment>Create exception</extracomment>
            <translation>Crea eccezione</translation>
        </message>
        <message id="kWyjEnd">
            <source>do</source>
            <extracomment>to</extracomment>
            <translation>a</translation>
        </message>
        <message id="kWyjMonth1">
            <source>Styczeń</source>
            <extracomment>January</extracomment>
            <translation>Gennaio</translation>
        </message>
        <message id="kWyjMonth1+1">
            <source>Luty</source>
            <extracomment>February</extracomment>
            <translation>Febbraio</translation>
        </message>
        <message id="kWyjMonth1+2">
            <source>Marzec</source>
            <extracomment>March</extracomment>
            <translation>Marzo</translation>
        </message>
        <message id="kWyjMonth1+3">
            <source>Kwiecień</source>
            <extracomment>April</extracomment>
            <translation>Aprile</translation>
        </message>
        <message id="kWyjMonth1+4">
            <source>Maj</source>
            <extracomment>May</extracomment>
            <translation>Maggio</translation>
        </message>
        <message id="kWyjMonth1+5">
            <source>Czerwiec</source>
            <extracomment>June</extracomment>
            <translation>Giugno</translation>
        </message>
        <message id="kWyjMonth1+6">
            <source>Lipiec</source>
            <extracomment>July</extracomment>
            <translation>Luglio</translation>
        </message>
        <message id="kWyjMonth1+7">
            <source>Sierpień</source>
            <extracomment>August</extracomment>
            <translation>Agosto</translation>
        </message>
        <message id="kWyjMonth1+8">
            <source>Wrzesień</source>
            <extracomment>September</extracomment>
            <translation>Settembre</translation>
        </message>
        <message id="kWyjMonth1+9">
            <source>Październik</source>
            <extracomment>October</extracomment>
            <translation>Ottobre</translation>
        </message>
        <message id="kWyjMonth1+10">
            <source>Listopad</source>
            <extracomment>November</extracomment>
            <translation>Novembre</translation>
        </message>
        <message id="kWyjMonth1+11">
            <source>Grudzień</source>
            <extracomment>December</extracomment>
            <translation>Dicembre</translation>
        </message>
        <message id="kDetCaption">
            <source>Szczegóły wyjątków</source>
            <extracomment>Exceptions details</extracomment>
            <translation>Dettagli delle eccezioni</translation>
        </message>
        <message id="kDetExcSchedules">
            <source>Schematy dzienne wyjątkowe</source>
            <extracomment>Exceptional daily schedules</extracomment>
            <translation>Programmi giornalieri eccezionali</translation>
        </message>
        <message id="kDetExcFrames">
            <source>Ramki czasowe wyjątkowe</source>
            <extracomment>Exceptional slots</extracomment>
            <translation>Fasce orarie eccezionali</translation>
        </message>
        <message id="kDetAddSchedule">
            <source>Dodaj schemat</source>
            <extracomment>Add schedule</extracomment>
            <translation>Aggiungi programma</translation>
        </message>
        <message id="kDetRemoveSchedule">
            <source>Usuń schemat</source>
            <extracomment>Remove schedule</extracomment>
            <translation>Elimina programma</translation>
        </message>
        <message id="kDetExceptionsRows">
            <source>Wyjątki</source>
            <extracomment>Exceptions</extracomment>
            <translation>Eccezioni</translation>
        </message>
        <message id="kDetWeeklyRows">
            <source>Schemat tygodniowy</source>
            <extracomment>Weekly schedule</extracomment>
            <translation>Programma settimanale</translation>
        </message>
        <message id="kDetValueColumn">
            <source>Sch. dzienny wyjątkowy</source>
            <extracomment>Exceptional daily sch.</extracomment>
            <translation>Prog. giorn. ecc.</translation>
        </message>
        <message id="kDetToggleView">
            <source>Widok</source>
            <extracomment>View</extracomment>
            <translation>Vista</translation>
        </message>
        <message id="kHarNewNumber">
            <source>Nowy nr:</source>
            <extracomment>New no.:</extracomment>
            <translation>Nuovo n.:</translation>
        </message>
        <message id="kHarJobRunning">
            <source>Trwa transmisja: harmonogramy można tylko oglądać</source>
            <extracomment>Transmission in progress: the schedules can only be viewed</extracomment>
            <translation>Trasmissione in corso: i programmi orari possono essere solo visualizzati</translation>
        </message>
    </context>
    <context>
        <name>attendance</name>
        <message id="kAttNoPassage">
            <source>Nie wybrano żadnego przejścia</source>
            <extracomment>None of the door has been selected</extracomment>
            <translation>Nessun varco è stato scelto</translation>
        </message>
        <message id="kAttRuleExists">
            <source>Ta reguła już istnieje!</source>
            <extracomment>This rule already exists!</extracomment>
            <translation>Questa regola esiste già!</translation>
        </message>
        <message id="kAttRuleName">
            <source>Reguła nr %d</source>
            <extracomment>Rule no. %d</extracomment>
            <translation>Regola n. %d</translation>
        </message>
        <message id="kAttRulesCaption">
            <source>Reguły wejścia/wyjścia</source>
            <extracomment>Entry/exit rules</extracomment>
            <translation>Regole di entrata/uscita</translation>
        </message>
        <message id="kAttDoorsCaption">
            <source>Przejścia</source>
            <extracomment>Doors</extracomment>
            <translation>Varchi</translation>
        </message>
        <message id="kAttAdd">
            <source>Dodaj</source>
            <extracomment>Add</extracomment>
            <translation>Aggiungi</translation>
        </message>
        <message id="kAttEdit">
            <source>Edytuj</source>
            <extracomment>Edit</extracomment>
            <translation>Modifica</translation>
        </message>
        <message id="kAttRemove">
            <source>Usuń</source>
            <extracomment>Remove</extracomment>
            <translation>Elimina</translation>
        </message>
        <message id="kAttOk">
            <source>OK</source>
            <extracomment>OK</extracomment>
            <translation>OK</translation>
        </message>
        <message id="kAttCancel">
            <source>Anuluj</source>
            <extracomment>Cancel</extracomment>
            <translation>Annulla</translation>
        </message>
        <message id="kAttAskRemove">
            <source>Czy usunąć regułę?</source>
            <extracomment>Delete the rule?</extracomment>
            <translation>Eliminare la regola?</translation>
        </message>
        <message id="kAttModules">
            <source>Moduły</source>
            <extracomment>Modules</extracomment>
            <translation>Moduli</translation>
        </message>
        <message id="kAttEntrances">
            <source>Wejścia</source>
            <extracomment>Entrances</extracomment>
            <translation>Entrate</translation>
        </message>
        <message id="kAttExits">
            <source>Wyjścia</source>
            <extracomment>Exits</extracomment>
            <translation>Uscite</translation>
        </message>
        <message id="kAttBothRoles">
            <source>Terminal %s modułu %d nie może być jednocześnie wejściem i wyjściem</source>
            <extracomment>Terminal %s of module %d cannot be an entry and an exit</extracomment>
            <translation>Il terminale %s del modulo %d non può essere contemporaneamente un'entrata e un'uscita</translation>
        </message>
        <message id="kAttSaveRule">
            <source>Zapisz regułę</source>
            <extracomment>Save rule</extracomment>
            <translation>Salva regola</translation>
        </message>
        <message id="kAttNewRule">
            <source>Nowa reguła</source>
            <extracomment>New rule</extracomment>
            <translation>Nuova regola</translation>
        </message>
        <message id="kAttRuleMissing">
            <source>Nie ma reguły nr %d</source>
            <extracomment>There is no rule no. %d</extracomment>
            <translation>Non esiste la regola n. %d</translation>
        </message>
        <message id="kAttDbFailed">
            <source>Baza zdarzeń nie przyjęła zmiany: %s</source>
            <extracomment>The event database refused the change: %s</extracomment>
            <translation>Il database eventi ha rifiutato la modifica: %s</translation>
        </message>
        <message id="kAttRule">
            <source>Reguła</source>
            <extracomment>Rule</extracomment>
            <translation>Regola</translation>
        </message>
        <message id="kAttReportCaption">
            <source>Raport obecności</source>
            <extracomment>Presence report</extracomment>
            <translation>Rapporto presenze</translation>
        </message>
        <message id="kAttNoUser">
            <source>Nie wybrano żadnego użytkownika</source>
            <extracomment>User was not selected</extracomment>
            <translation>Nessun utente è stato scelto</translation>
        </message>
        <message id="kAttWait">
            <source>Czekaj</source>
            <extracomment>Wait</extracomment>
            <translation>Attendere</translation>
        </message>
        <message id="kAttCreating">
            <source>Tworzenie raportu</source>
            <extracomment>Report creating</extracomment>
            <translation>Creazione del rapporto</translation>
        </message>
        <message id="kAttByName">
            <source>Raport na podstawie nazwy</source>
            <extracomment>Report based on name</extracomment>
            <translation>Rapporto in base al nome</translation>
        </message>
        <message id="kAttById">
            <source>Raport na podstawie nr ID</source>
            <extracomment>Report based on ID number</extracomment>
            <translation>Rapporto in base al n. ID</translation>
        </message>
        <message id="kAttEntry">
            <source>Wejście</source>
            <extracomment>Entry</extracomment>
            <translation>Entrata</translation>
        </message>
        <message id="kAttExit">
            <source>Wyjście</source>
            <extracomment>Exit</extracomment>
            <translation>Uscita</translation>
        </message>
        <message id="kAttNoDirection">
            <source>----</source>
            <extracomment>----</extracomment>
            <translation>----</translation>
        </message>
        <message id="kAttOnDuty">
            <source>służbowe</source>
            <extracomment>on duty</extracomment>
            <translation>di servizio</translation>
        </message>
        <message id="kAttDefaultEntry">
            <source>Domyślne wejście</source>
            <extracomment>Default entry</extracomment>
            <translation>Entrata predefinita</translation>
        </message>
        <message id="kAttDefaultExit">
            <source>Domyślne wyjście</source>
            <extracomment>Default exit</extracomment>
            <translation>Uscita predefinita</translation>
        </message>
        <message id="kAttRun">
            <source>Wykonaj</source>
            <extracomment>Run</extracomment>
            <translation>Esegui</translation>
        </message>
        <message id="kAttRecalculate">
            <source>Przelicz</source>
            <extracomment>Recalculate</extracomment>
            <translation>Ricalcola</translation>
        </message>
        <message id="kAttExport">
            <source>Eksport</source>
            <extracomment>Export</extracomment>
            <translation>Esportazione</translation>
        </message>
        <message id="kAttPrint">
            <source>Wydruk</source>
            <extracomment>Print</extracomment>
            <translation>Stampa</translation>
        </message>
        <message id="kAttExportAs">
            <source>Eksport zdarzeń w formacie %s</source>
            <extracomment>Export events in %s format</extracomment>
            <translation>Esportazione degli eventi nel formato %s</translation>
        </message>
        <message id="kAttSymfonia">
            <source>Symfonia</source>
            <extracomment>Symfonia</extracomment>
            <translation>Symfonia</translation>
        </message>
        <message id="kAttSetTime">
            <source>Ustaw czas</source>
            <extracomment>Set time</extracomment>
            <translation>Imposta ora</translation>
        </message>
        <message id="kAttFromDay">
            <source>Od dnia</source>
            <extracomment>From day</extracomment>
            <translation>Dal giorno</translation>
        </message>
        <message id="kAttToDay">
            <source>Do dnia</source>
            <extracomment>To day</extracomment>
            <translation>Al giorno</translation>
        </message>
        <message id="kAttDefaultEntryTime">
            <source>Domyślna godzina wejścia</source>
            <extracomment>Default entry time</extracomment>
            <translation>Ora di entrata predefinita</translation>
        </message>
        <message id="kAttDefaultExitTime">
            <source>Domyślna godzina wyjścia</source>
            <extracomment>Default exit time</extracomment>
            <translation>Ora di uscita predefinita</translation>
        </message>
        <message id="kAttFirstLast">
            <source>Tylko pierwsze wejście i ostatnie wyjście</source>
            <extracomment>Only the first entry and the last exit</extracomment>
            <translation>Solo la prima entrata e l'ultima uscita</translation>
        </message>
        <message id="kAttSkipOnDuty">
            <source>Pomiń przejścia służbowe</source>
            <extracomment>Skip on-duty passages</extracomment>
            <translation>Ignora i transiti di servizio</translation>
        </message>
        <message id="kAttParameters">
            <source>Parametry raportu</source>
            <extracomment>Report parameters</extracomment>
            <translation>Parametri del rapporto</translation>
        </message>
        <message id="kAttDate">
            <source>Data</source>
            <extracomment>Date</extracomment>
            <translation>Data</translation>
        </message>
        <message id="kAttNotEntered">
            <source>nie wprowadzono</source>
            <extracomment>not entered</extracomment>
            <translation>non inserito</translation>
        </message>
        <message id="kAttOn">
            <source>włączone</source>
            <extracomment>ON</extracomment>
            <translation>attivo</translation>
        </message>
        <message id="kAttOff">
            <source>wyłączone</source>
            <extracomment>OFF</extracomment>
            <translation>disattivo</translation>
        </message>
        <message id="kAttNoTerminal">
            <source>---</source>
            <extracomment>---</extracomment>
            <translation>---</translation>
        </message>
        <message id="kAttRcpLeftOut">
            <source>Pominięto przejścia bez kierunku: %d</source>
            <extracomment>Passages without direction left out: %d</extracomment>
            <translation>Transiti senza direzione ignorati: %d</translation>
        </message>
        <message id="kAttUsers">
            <source>Użytkownicy</source>
            <extracomment>Users</extracomment>
            <translation>Utenti</translation>
        </message>
        <message id="kAttNames">
            <source>Nazwy (oddzielone przecinkami)</source>
            <extracomment>Names (separated by commas)</extracomment>
            <translation>Nomi (separati da virgole)</translation>
        </message>
        <message id="kAttSystem">
            <source>System</source>
            <extracomment>System</extracomment>
            <translation>Sistema</translation>
        </message>
        <message id="kAttRules">
            <source>Reguły...</source>
            <extracomment>Rules...</extracomment>
            <translation>Regole...</translation>
        </message>
        <message id="kAttNoRule">
            <source>Nie wybrano reguły</source>
            <extracomment>No rule is chosen</extracomment>
            <translation>Nessuna regola scelta</translation>
        </message>
        <message id="kAttReportFailed">
            <source>Nie udało się utworzyć raportu: %s</source>
            <extracomment>The report could not be made: %s</extracomment>
            <translation>Impossibile creare il rapporto: %s</translation>
        </message>
        <message id="kAttControlCaption">
            <source>Kontrola obecności</source>
            <extracomment>Presence control</extracomment>
            <translation>Controllo presenze</translation>
        </message>
        <message id="kAttPresentCount">
            <source>Ilość użytkowników obecnych</source>
            <extracomment>Amount of present user</extracomment>
            <translation>Numero di utenti presenti</translation>
        </message>
        <message id="kAttAbsentCount">
            <source>Ilość użytkowników nieobecnych</source>
            <extracomment>Amount of absent user</extracomment>
            <translation>Numero di utenti assenti</translation>
        </message>
        <message id="kAttProperties">
            <source>Właściwości</source>
            <extracomment>Properties</extracomment>
            <translation>Proprietà</translation>
        </message>
        <message id="kAttShowDetails">
            <source>Pokaż szczegóły</source>
            <extracomment>Show details</extracomment>
            <translation>Mostra dettagli</translation>
        </message>
        <message id="kAttTracking">
            <source>Śledzenie</source>
            <extracomment>Tracking</extracomment>
            <translation>Monitoraggio</translation>
        </message>
        <message id="kAttResetState">
            <source>Resetuj stan</source>
            <extracomment>Reset state</extracomment>
            <translation>Azzera stato</translation>
        </message>
        <message id="kAttNone">
            <source>brak</source>
            <extracomment>none</extracomment>
            <translation>nessuno</translation>
        </message>
        <message id="kAttNoControl">
            <source>Nie kontroluj</source>
            <extracomment>Do not check</extracomment>
            <translation>Non controllare</translation>
        </message>
        <message id="kAttByHours">
            <source>Wg godzin</source>
            <extracomment>By hours</extracomment>
            <translation>Secondo gli orari</translation>
        </message>
        <message id="kAttByWeekly">
            <source>Wg schematu tygodniowego</source>
            <extracomment>By weekly schedule</extracomment>
            <translation>Secondo il programma settimanale</translation>
        </message>
        <message id="kAttTimeControl">
            <source>Kontroluj czas wejścia/wyjścia</source>
            <extracomment>Entry/exit time control</extracomment>
            <translation>Controlla l'ora di entrata/uscita</translation>
        </message>
        <message id="kAttRollCall">
            <source>Lista obecnych</source>
            <extracomment>List of those present</extracomment>
            <translation>Elenco dei presenti</translation>
        </message>
        <message id="kAttStateAbsent">
            <source>nieobecny</source>
            <extracomment>absent</extracomment>
            <translation>assente</translation>
        </message>
        <message id="kAttStateMissing">
            <source>brak w czasie pracy</source>
            <extracomment>absent during working time</extracomment>
            <translation>assente durante l'orario di lavoro</translation>
        </message>
        <message id="kAttStatePresent">
            <source>obecny</source>
            <extracomment>present</extracomment>
            <translation>presente</translation>
        </message>
        <message id="kAttStateCameIn">
            <source>wszedł w czasie pracy</source>
            <extracomment>came in during working time</extracomment>
            <translation>entrato durante l'orario di lavoro</translation>
        </message>
        <message id="kAttStateLeft">
            <source>wyszedł w czasie pracy</source>
            <extracomment>left during working time</extracomment>
            <translation>uscito durante l'orario di lavoro</translation>
        </message>
        <message id="kAttStateLeftOnDuty">
            <source>wyszedł służbowo w czasie pracy</source>
            <extracomment>left on duty during working time</extracomment>
            <translation>uscito per servizio durante l'orario di lavoro</translation>
        </message>
        <message id="kAttLogOutAtHourOut">
            <source>O godzinie wyjścia</source>
            <extracomment>At the exit hour</extracomment>
            <translation>All'ora di uscita</translation>
        </message>
        <message id="kAttCmdSummary">
            <source>reguły wejścia/wyjścia, raport obecności i kto jest obecny</source>
            <extracomment>attendance rules, the presence report and who is in</extracomment>
            <translation>regole di entrata/uscita, rapporto presenze e chi è presente</translation>
        </message>
        <message id="kAttCmdRuleAdded">
            <source>Zapisano regułę nr %d</source>
            <extracomment>Rule no. %d saved</extracomment>
            <translation>Regola n. %d salvata</translation>
        </message>
        <message id="kAttCmdRuleRemoved">
            <source>Usunięto regułę nr %d</source>
            <extracomment>Rule no. %d removed</extracomment>
            <translation>Regola n. %d eliminata</translation>
        </message>
        <message id="kAttCmdBadTerminal">
            <source>Terminal to adres z literą A lub B: %s</source>
            <extracomment>A terminal is an address followed by A or B: %s</extracomment>
            <translation>Un terminale è un indirizzo seguito da A o B: %s</translation>
        </message>
        <message id="kAttCmdOneUserChoice">
            <source>Użytkowników wybiera się raz: --users, --groups, --name albo --all-users</source>
            <extracomment>Choose the users once: --users, --groups, --name or --all-users</extracomment>
            <translation>Scegliere gli utenti una sola volta: --users, --groups, --name o --all-users</translation>
        </message>
        <message id="kAttCmdBadTime">
            <source>Godzina ma postać HH:MM: %s</source>
            <extracomment>A time is HH:MM: %s</extracomment>
            <translation>Un'ora ha la forma HH:MM: %s</translation>
        </message>
        <message id="kAttCmdEmpty">
            <source>Nie znaleziono przejść</source>
            <extracomment>No passages were found</extracomment>
            <translation>Nessun transito trovato</translation>
        </message>
        <message id="kAttCmdWritten">
            <source>Zapisano: %s</source>
            <extracomment>Written: %s</extracomment>
            <translation>Scritto: %s</translation>
        </message>
    </context>
    <context>
        <name>maps</name>
        <message id="kMapsDamaged">
            <source>Plik map %s jest uszkodzony albo zaszyfrowany innym kluczem: mapy nie zostały wczytane, a przed następnym zapisem plik zostanie zachowany jako kopia.</source>
            <extracomment>The map file %s is damaged or encrypted with another key: the maps were not loaded, and the file will be kept as a copy before the next save.</extracomment>
            <translation>Il file delle mappe %s è danneggiato o cifrato con un'altra chiave: le mappe non sono state caricate e il file sarà conservato come copia prima del prossimo salvataggio.</translation>
        </message>
        <message id="kMapsUnreadable">
            <source>Nie można odczytać pliku map %s (%s): mapy nie zostały wczytane.</source>
            <extracomment>Cannot read the map file %s (%s): the maps were not loaded.</extracomment>
            <translation>Impossibile leggere il file delle mappe %s (%s): le mappe non sono state caricate.</translation>
        </message>
        <message id="kMapsWriteFailed">
            <source>Nie można zapisać pliku map %s (%s); poprzedni plik pozostał bez zmian.</source>
            <extracomment>Cannot write the map file %s (%s); the previous file was left unchanged.</extracomment>
            <translation>Impossibile scrivere il file delle mappe %s (%s); il file precedente è rimasto invariato.</translation>
        </message>
        <message id="kMapsKeepFailed">
            <source>Nie można zachować uszkodzonego pliku map %s jako %s (%s): plik map nie został zapisany.</source>
            <extracomment>Cannot keep the damaged map file %s as %s (%s): the map file was not written.</extracomment>
            <translation>Impossibile conservare il file delle mappe danneggiato %s come %s (%s): il file delle mappe non è stato scritto.</translation>
        </message>
        <message id="kMapsDamagedKept">
            <source>Uszkodzony plik map zachowano jako %s.</source>
            <extracomment>The damaged map file was kept as %s.</extracomment>
            <translation>Il file delle mappe danneggiato è stato conservato come %s.</translation>
        </message>
        <message id="kMapsReasonCreate">
            <source>nie można utworzyć pliku tymczasowego</source>
            <extracomment>cannot create a temporary file</extracomment>
            <translation>impossibile creare un file temporaneo</translation>
        </message>
        <message id="kMapsReasonWrite">
            <source>błąd zapisu</source>
            <extracomment>write error</extracomment>
            <translation>errore di scrittura</translation>
        </message>
        <message id="kMapsReasonReplace">
            <source>nie można zastąpić pliku</source>
            <extracomment>cannot replace the file</extracomment>
            <translation>impossibile sostituire il file</translation>
        </message>
        <message id="kMapsReasonFolder">
            <source>nie można utworzyć folderu</source>
            <extracomment>cannot create the folder</extracomment>
            <translation>impossibile creare la cartella</translation>
        </message>
        <message id="kMapsListCaption">
            <source>Mapy</source>
            <extracomment>Site plans</extracomment>
            <translation>Mappe</translation>
        </message>
        <message id="kMapsAdd">
            <source>Dodaj</source>
            <extracomment>Add</extracomment>
            <translation>Aggiungi</translation>
        </message>
        <message id="kMapsRemove">
            <source>Usuń</source>
            <extracomment>Remove</extracomment>
            <translation>Elimina</translation>
        </message>
        <message id="kMapsShow">
            <source>Pokaż</source>
            <extracomment>Show</extracomment>
            <translation>Mostra</translation>
        </message>
        <message id="kMapsSettings">
            <source>Ustawienia</source>
            <extracomment>Settings</extracomment>
            <translation>Impostazioni</translation>
        </message>
        <message id="kMapsClose">
            <source>Zamknij</source>
            <extracomment>Close</extracomment>
            <translation>Chiudi</translation>
        </message>
        <message id="kMapsGongSound">
            <source>Sygnał gongu</source>
            <extracomment>Gong signal</extracomment>
            <translation>Segnale gong</translation>
        </message>
        <message id="kMapsAlarmSound">
            <source>Sygnał alarmu</source>
            <extracomment>Alarm signal</extracomment>
            <translation>Segnale di allarme</translation>
        </message>
        <message id="kMapsSoundFilter">
            <source>wav files (*.wav);;mid files (*.mid)</source>
            <extracomment>wav files (*.wav);;mid files (*.mid)</extracomment>
            <translation>file wav (*.wav);;file mid (*.mid)</translation>
        </message>
        <message id="kMapDialogCaption">
            <source>Konfiguracja mapy</source>
            <extracomment>Site plan configuration</extracomment>
            <translation>Configurazione della mappa</translation>
        </message>
        <message id="kMapName">
            <source>Nazwa mapy</source>
            <extracomment>Site plan name</extracomment>
            <translation>Nome della mappa</translation>
        </message>
        <message id="kMapPicture">
            <source>Obraz</source>
            <extracomment>Picture</extracomment>
            <translation>Immagine</translation>
        </message>
        <message id="kMapNewName">
            <source>Mapa nr</source>
            <extracomment>Site plan no.</extracomment>
            <translation>Mappa n.</translation>
        </message>
        <message id="kMapPictureError">
            <source>Błąd otwarcia pliku graficznego!
Plik uszkodzony lub nieobługiwany format.</source>
            <extracomment>Error opening the image file!
The file is damaged or its format is not supported.</extracomment>
            <translation>Errore di apertura del file immagine!
File danneggiato o formato non supportato.</translation>
        </message>
        <message id="kMapNoPicture">
            <source>Nie wybrano mapy</source>
            <extracomment>No site plan picture chosen</extracomment>
            <translation>Nessuna immagine della mappa scelta</translation>
        </message>
        <message id="kMapOk">
            <source>OK</source>
            <extracomment>OK</extracomment>
            <translation>OK</translation>
        </message>
        <message id="kMapCancel">
            <source>Anuluj</source>
            <extracomment>Cancel</extracomment>
            <translation>Annulla</translation>
        </message>
        <message id="kMapPictureFilter">
            <source>Obrazy (*.png *.jpg *.jpeg *.bmp *.gif *.svg);;Wszystkie pliki (*)</source>
            <extracomment>Pictures (*.png *.jpg *.jpeg *.bmp *.gif *.svg);;All files (*)</extracomment>
            <translation>Immagini (*.png *.jpg *.jpeg *.bmp *.gif *.svg);;Tutti i file (*)</translation>
        </message>
        <message id="kMapEdit">
            <source>Edycja mapy</source>
            <extracomment>Site plan edition</extracomment>
            <translation>Modifica della mappa</translation>
        </message>
        <message id="kMapPlan">
            <source>Plan</source>
            <extracomment>Map</extracomment>
            <translation>Pianta</translation>
        </message>
        <message id="kMapWebCam">
            <source>WebCam</source>
            <extracomment>WebCam</extracomment>
            <translation>WebCam</translation>
        </message>
        <message id="kMapDoors">
            <source>Przejścia</source>
            <extracomment>Doors</extracomment>
            <translation>Varchi</translation>
        </message>
        <message id="kMapForced">
            <source>Wejście siłowe</source>
            <extracomment>Forced entry</extracomment>
            <translation>Ingresso forzato</translation>
        </message>
        <message id="kMapLongOpen">
            <source>Długo otwarte drzwi</source>
            <extracomment>Long open door</extracomment>
            <translation>Porta aperta a lungo</translation>
        </message>
        <message id="kMapUnblocked">
            <source>Przejście odblokowane</source>
            <extracomment>Door unblocked</extracomment>
            <translation>Varco sbloccato</translation>
        </message>
        <message id="kMapBlocked">
            <source>Przejście zablokowane</source>
            <extracomment>Door blocked</extracomment>
            <translation>Varco bloccato</translation>
        </message>
        <message id="kMapModuleState">
            <source>Stan modułu</source>
            <extracomment>Module state</extracomment>
            <translation>Stato del modulo</translation>
        </message>
        <message id="kMapPowerState">
            <source>Stan zasilania</source>
            <extracomment>Power supply state</extracomment>
            <translation>Stato dell'alimentazione</translation>
        </message>
        <message id="kMapTerminalsState">
            <source>Stan terminali</source>
            <extracomment>State of keypad/reader</extracomment>
            <translation>Stato dei terminali</translation>
        </message>
        <message id="kMapUnblock">
            <source>Odblokuj</source>
            <extracomment>Unblock</extracomment>
            <translation>Sblocca</translation>
        </message>
        <message id="kMapControl">
            <source>Kontroluj</source>
            <extracomment>Control</extracomment>
            <translation>Controlla</translation>
        </message>
        <message id="kMapPointSettings">
            <source>Ustawienia</source>
            <extracomment>Settings</extracomment>
            <translation>Impostazioni</translation>
        </message>
        <message id="kMapReverse">
            <source>Odwróć</source>
            <extracomment>Reverse</extracomment>
            <translation>Inverti</translation>
        </message>
        <message id="kMapUserPicture">
            <source>Fotografia użytkownika</source>
            <extracomment>User picture</extracomment>
            <translation>Foto dell'utente</translation>
        </message>
        <message id="kMapPlaceModule">
            <source>Umieść na mapie</source>
            <extracomment>Place on the site plan</extracomment>
            <translation>Posiziona sulla mappa</translation>
        </message>
        <message id="kMapTranslucency">
            <source>Przezroczystość</source>
            <extracomment>Translucency</extracomment>
            <translation>Trasparenza</translation>
        </message>
        <message id="kMapRemovePoint">
            <source>Usuń</source>
            <extracomment>Remove</extracomment>
            <translation>Elimina</translation>
        </message>
        <message id="kMapLinkRefused">
            <source>Odnośnik „%s” nie jest adresem http ani https.</source>
            <extracomment>The link &quot;%s&quot; is not an http or https address.</extracomment>
            <translation>Il collegamento &quot;%s&quot; non è un indirizzo http o https.</translation>
        </message>
        <message id="kMapUnknownModule">
            <source>Moduł spoza konfiguracji</source>
            <extracomment>Module outside the configuration</extracomment>
            <translation>Modulo fuori configurazione</translation>
        </message>
        <message id="kMapSignalGroup">
            <source>Sygnalizuj stan modułu</source>
            <extracomment>Module status signal</extracomment>
            <translation>Segnala lo stato del modulo</translation>
        </message>
        <message id="kMapDoorState">
            <source>Stan przejścia</source>
            <extracomment>Door state</extracomment>
            <translation>Stato del varco</translation>
        </message>
        <message id="kMapGong">
            <source>Sygnał gongu</source>
            <extracomment>Gong signal</extracomment>
            <translation>Segnale gong</translation>
        </message>
        <message id="kMapNoLongOpen">
            <source>Nie sygnalizuj długo otwartych drzwi</source>
            <extracomment>Do not signal a long open door</extracomment>
            <translation>Non segnalare la porta aperta a lungo</translation>
        </message>
        <message id="kMapLongAsGong">
            <source>Sygnalizuj jako gong</source>
            <extracomment>Signal as gong</extracomment>
            <translation>Segnala come gong</translation>
        </message>
        <message id="kMapLongAsAlarm">
            <source>Sygnalizuj jako alarm</source>
            <extracomment>Signal as alarm</extracomment>
            <translation>Segnala come allarme</translation>
        </message>
        <message id="kMapUnblocking">
            <source>Odblokowanie przejścia</source>
            <extracomment>Door unblocking</extracomment>
            <translation>Sblocco del varco</translation>
        </message>
        <message id="kMapsToolSummary">
            <source>mapy obiektu: wypisuje, eksportuje do JSON i importuje z JSON plik map konfiguracji</source>
            <extracomment>site maps: lists the configuration's map file, exports it to JSON and imports it from JSON</extracomment>
            <translation>mappe del sito: elenca il file delle mappe della configurazione, lo esporta in JSON e lo importa da JSON</translation>
        </message>
        <message id="kMapsToolNone">
            <source>%s: brak pliku map</source>
            <extracomment>%s: no map file</extracomment>
            <translation>%s: nessun file delle mappe</translation>
        </message>
        <message id="kMapsToolLine">
            <source>mapa %d „%s”</source>
            <extracomment>map %d &quot;%s&quot;</extracomment>
            <translation>mappa %d &quot;%s&quot;</translation>
        </message>
        <message id="kMapsToolPoints">
            <source>%d punkt|%d punkty|%d punktów</source>
            <extracomment>%d point|%d points</extracomment>
            <translation>%d punto|%d punti</translation>
        </message>
        <message id="kMapsToolButtons">
            <source>%d przycisk|%d przyciski|%d przycisków</source>
            <extracomment>%d button|%d buttons</extracomment>
            <translation>%d pulsante|%d pulsanti</translation>
        </message>
        <message id="kMapsToolNotMaps">
            <source>%s nie jest plikiem map: %s</source>
            <extracomment>%s is not a map file: %s</extracomment>
            <translation>%s non è un file delle mappe: %s</translation>
        </message>
        <message id="kMapsToolImported">
            <source>%s: zapisano %d mapę|%s: zapisano %d mapy|%s: zapisano %d map</source>
            <extracomment>%s: %d map written|%s: %d maps written</extracomment>
            <translation>%s: %d mappa scritta|%s: %d mappe scritte</translation>
        </message>
        <message id="kMapsToolBadValue">
            <source>%s: niewłaściwa wartość</source>
            <extracomment>%s: invalid value</extracomment>
            <translation>%s: valore non valido</translation>
        </message>
        <message id="kMapsToolNumberTwice">
            <source>%s: numer mapy %d występuje dwa razy</source>
            <extracomment>%s: map number %d appears twice</extracomment>
            <translation>%s: il numero di mappa %d compare due volte</translation>
        </message>
        <message id="kMapsToolTooMany">
            <source>%s: za dużo elementów (najwyżej %d)</source>
            <extracomment>%s: too many elements (at most %d)</extracomment>
            <translation>%s: troppi elementi (al massimo %d)</translation>
        </message>
        <message id="kMapsToolNoFreeNumber">
            <source>%s: brak wolnego numeru mapy</source>
            <extracomment>%s: no free map number</extracomment>
            <translation>%s: nessun numero di mappa libero</translation>
        </message>
    </context>
    <context>
        <name>reports</name>
        <message id="kRepProgressCaption">
            <source>Raport</source>
            <extracomment>Report</extracomment>
            <translation>Rapporto</translation>
        </message>
        <message id="kRepAbort">
            <source>Przerwij</source>
            <extracomment>Abort</extracomment>
            <translation>Interrompi</translation>
        </message>
        <message id="kRepAccessSystem">
            <source>System kontroli dostępu</source>
            <extracomment>Access control system</extracomment>
            <translation>Sistema di controllo accessi</translation>
        </message>
        <message id="kRepSystem">
            <source>System</source>
            <extracomment>System</extracomment>
            <translation>Sistema</translation>
        </message>
        <message id="kRepPrintDate">
            <source>Data wydruku </source>
            <extracomment>Printout date </extracomment>
            <translation>Data di stampa </translation>
        </message>
        <message id="kRepPage">
            <source>Strona:  </source>
            <extracomment>Page</extracomment>
            <translation>Pagina:  </translation>
        </message>
        <message id="kRepRowNumber">
            <source>Lp.</source>
            <extracomment>No.</extracomment>
            <translation>N.</translation>
        </message>
        <message id="kRepPdfError">
            <source>ERROR: %d-%d</source>
            <extracomment>ERROR: %d-%d</extracomment>
            <translation>ERRORE: %d-%d</translation>
        </message>
        <message id="kRepFontMissing">
            <source>Brak czcionki %s (pakiet %s)</source>
            <extracomment>Font %s missing (package %s)</extracomment>
            <translation>Carattere %s mancante (pacchetto %s)</translation>
        </message>
        <message id="kRepNoPdfViewer">
            <source>W systemie nie znaleziono przeglądarki plików PDF</source>
            <extracomment>PDF files reader not found in the system</extracomment>
            <translation>Nel sistema non è stato trovato un visualizzatore di file PDF</translation>
        </message>
        <message id="kRepCannotWrite">
            <source>Nie można zapisać pliku %s</source>
            <extracomment>Cannot write the file %s</extracomment>
            <translation>Impossibile scrivere il file %s</translation>
        </message>
        <message id="kRepFileName">
            <source>Plik: %s</source>
            <extracomment>File: %s</extracomment>
            <translation>File: %s</translation>
        </message>
        <message id="kRepSaved">
            <source>Raport został zapisany do pliku:</source>
            <extracomment>Report has been saved to file:</extracomment>
            <translation>Il rapporto è stato salvato nel file:</translation>
        </message>
        <message id="kRepNothingToExport">
            <source>Brak zdarzeń do eksportu</source>
            <extracomment>No events to export</extracomment>
            <translation>Nessun evento da esportare</translation>
        </message>
        <message id="kRepDataName">
            <source>dane%s.</source>
            <extracomment>data%s.</extracomment>
            <translation>dati%s.</translation>
        </message>
        <message id="kRepDataFilter">
            <source>Eksport danych %s</source>
            <extracomment>Data export %s</extracomment>
            <translation>Esportazione dati %s</translation>
        </message>
        <message id="kRepXlsx">
            <source>Excel (xlsx)</source>
            <extracomment>Excel (xlsx)</extracomment>
            <translation>Excel (xlsx)</translation>
        </message>
        <message id="kRepSylkCreate">
            <source>Soubor &quot;%s&quot; nelze vytvořit - chyba:
%s</source>
            <extracomment>The file &quot;%s&quot; cannot be created - error:
%s</extracomment>
            <translation>Impossibile creare il file &quot;%s&quot; - errore:
%s</translation>
        </message>
        <message id="kRepSylkHeader">
            <source>Nelze zapsat počáteční hodnoty do souboru &quot;%s&quot; - chyba:
%s</source>
            <extracomment>Cannot write the initial values to the file &quot;%s&quot; - error:
%s</extracomment>
            <translation>Impossibile scrivere i valori iniziali nel file &quot;%s&quot; - errore:
%s</translation>
        </message>
        <message id="kRepSylkCell">
            <source>Chyba zápisu  textové hodnoty do souboru %s na řádku %d a sloupci %d - chyba:
%s</source>
            <extracomment>Error writing a text value to the file %s at row %d and column %d - error:
%s</extracomment>
            <translation>Errore di scrittura di un valore di testo nel file %s alla riga %d e colonna %d - errore:
%s</translation>
        </message>
        <message id="kRepSylkClose">
            <source>Soubor &quot;%s&quot; nelze uzavřít - chyba:
%s</source>
            <extracomment>The file &quot;%s&quot; cannot be closed - error:
%s</extracomment>
            <translation>Impossibile chiudere il file &quot;%s&quot; - errore:
%s</translation>
        </message>
        <message id="kRepSylkZero">
            <source>Hodnoty (X,Y) nesmějí dosáhnout hodnotu 0</source>
            <extracomment>The values (X,Y) must not reach the value 0</extracomment>
            <translation>I valori (X,Y) non devono raggiungere il valore 0</translation>
        </message>
        <message id="kRepWriteFailed">
            <source>Zapis pliku %s nie powiódł się: %s</source>
            <extracomment>Writing the file %s failed: %s</extracomment>
            <translation>La scrittura del file %s non è riuscita: %s</translation>
        </message>
        <message id="kRepExportStopped">
            <source>Eksport został przerwany</source>
            <extracomment>The export was interrupted</extracomment>
            <translation>L'esportazione è stata interrotta</translation>
        </message>
        <message id="kRepAskArchive">
            <source>Czy chcesz wyeksportować aktualne zdarzenia?</source>
            <extracomment>Do you want to export the current events?</extracomment>
            <translation>Esportare gli eventi attuali?</translation>
        </message>
        <message id="kRepArchiveBusy">
            <source>Eksport zdarzeń już trwa (%s)</source>
            <extracomment>An event export is already running (%s)</extracomment>
            <translation>Un'esportazione degli eventi è già in corso (%s)</translation>
        </message>
        <message id="kRepArchiveNothing">
            <source>Brak nowych zdarzeń do eksportu</source>
            <extracomment>No new events to export</extracomment>
            <translation>Nessun nuovo evento da esportare</translation>
        </message>
        <message id="kRepArchiveWritten">
            <source>Wyeksportowano zdarzeń: %d, pliki:</source>
            <extracomment>Events exported: %d, files:</extracomment>
            <translation>Eventi esportati: %d, file:</translation>
        </message>
        <message id="kRepArchiveFailed">
            <source>Eksport zdarzeń nie powiódł się: %s</source>
            <extracomment>The event export failed: %s</extracomment>
            <translation>L'esportazione degli eventi non è riuscita: %s</translation>
        </message>
        <message id="kRepTargetFifo">
            <source>to potok nazwany (FIFO), a nie zwykły plik</source>
            <extracomment>it is a named pipe (FIFO), not a regular file</extracomment>
            <translation>è una pipe con nome (FIFO), non un file normale</translation>
        </message>
        <message id="kRepTargetDevice">
            <source>to urządzenie, a nie zwykły plik</source>
            <extracomment>it is a device, not a regular file</extracomment>
            <translation>è un dispositivo, non un file normale</translation>
        </message>
        <message id="kRepTargetSocket">
            <source>to gniazdo, a nie zwykły plik</source>
            <extracomment>it is a socket, not a regular file</extracomment>
            <translation>è un socket, non un file normale</translation>
        </message>
        <message id="kRepTargetOther">
            <source>to nie jest zwykły plik</source>
            <extracomment>it is not a regular file</extracomment>
            <translation>non è un file normale</translation>
        </message>
    </context>
    <context>
        <name>lang</name>
        <message id="kLangPolishName">
            <source>Polski (Polish)</source>
            <extracomment>Polski (Polish)</extracomment>
            <translation>Polski (Polish)</translation>
        </message>
        <message id="kLangPolishInfo">
            <source>Zmiany wersji językowej zostaną uzwględnione po ponownym uruchomieniu programu!</source>
            <extracomment>Language version change will be apply after program restart!</extracomment>
            <translation>Il cambio della versione linguistica avrà effetto dopo il riavvio del programma!</translation>
        </message>
        <message id="kLangLeftOut">
            <source>%s: pominięty (%s)</source>
            <extracomment>%s: left out (%s)</extracomment>
            <translation>%s: escluso (%s)</translation>
        </message>
        <message id="kLangWhyEmpty">
            <source>nie wybrano pliku</source>
            <extracomment>no file chosen</extracomment>
            <translation>nessun file scelto</translation>
        </message>
        <message id="kLangWhyNotAFile">
            <source>to nie jest zwykły plik</source>
            <extracomment>not a regular file</extracomment>
            <translation>non è un file normale</translation>
        </message>
        <message id="kLangWhyMissing">
            <source>brak pliku</source>
            <extracomment>file missing</extracomment>
            <translation>file mancante</translation>
        </message>
        <message id="kLangWhyOutside">
            <source>plik spoza folderu lang</source>
            <extracomment>file outside the lang folder</extracomment>
            <translation>file fuori dalla cartella lang</translation>
        </message>
        <message id="kLangWhyNotLoading">
            <source>plik nie ładuje się jako biblioteka</source>
            <extracomment>the file does not load as a library</extracomment>
            <translation>il file non si carica come libreria</translation>
        </message>
        <message id="kLangWhyExportMissing">
            <source>brak jednej z funkcji modułu</source>
            <extracomment>one of the module's functions is missing</extracomment>
            <translation>manca una delle funzioni del modulo</translation>
        </message>
        <message id="kLangWhyCodePage">
            <source>nieznana strona kodowa</source>
            <extracomment>unknown code page</extracomment>
            <translation>tabella codici sconosciuta</translation>
        </message>
        <message id="kLangWhyBrokenCatalog">
            <source>uszkodzony katalog tekstów</source>
            <extracomment>damaged text catalog</extracomment>
            <translation>catalogo dei testi danneggiato</translation>
        </message>
        <message id="kLangWhyMismatch">
            <source>katalog tekstów niezgodny z funkcjami modułu</source>
            <extracomment>the text catalog disagrees with the module's functions</extracomment>
            <translation>il catalogo dei testi non corrisponde alle funzioni del modulo</translation>
        </message>
        <message id="kLangUnknown">
            <source>Nie ma modułu językowego &quot;%s&quot;</source>
            <extracomment>There is no language module &quot;%s&quot;</extracomment>
            <translation>Non esiste il modulo linguistico &quot;%s&quot;</translation>
        </message>
        <message id="kLangCheckFault">
            <source>%s: %s: %s</source>
            <extracomment>%s: %s: %s</extracomment>
            <translation>%s: %s: %s</translation>
        </message>
        <message id="kLangCheckOk">
            <source>%s: w porządku</source>
            <extracomment>%s: in order</extracomment>
            <translation>%s: in ordine</translation>
        </message>
        <message id="kLangProblemMissing">
            <source>brak tłumaczenia</source>
            <extracomment>no translation</extracomment>
            <translation>nessuna traduzione</translation>
        </message>
        <message id="kLangProblemPlaceholders">
            <source>wstawki inne niż w tekście polskim</source>
            <extracomment>placeholders other than in the Polish text</extracomment>
            <translation>segnaposto diversi da quelli del testo polacco</translation>
        </message>
        <message id="kLangProblemCodePage">
            <source>znak spoza strony kodowej %u</source>
            <extracomment>character outside code page %u</extracomment>
            <translation>carattere fuori dalla tabella codici %u</translation>
        </message>
        <message id="kLangProblemStored">
            <source>tekst zapisywany w pliku ma znak spoza strony kodowej 1250</source>
            <extracomment>a text stored in files has a character outside code page 1250</extracomment>
            <translation>un testo salvato nei file ha un carattere fuori dalla tabella codici 1250</translation>
        </message>
        <message id="kLangChosen">
            <source>Wybrano język %s.</source>
            <extracomment>Language %s chosen.</extracomment>
            <translation>Lingua %s scelta.</translation>
        </message>
        <message id="kLangMissingCount">
            <source>%d brak|%d braki|%d braków</source>
            <extracomment>%d gap|%d gaps</extracomment>
            <translation>%d mancanza|%d mancanze</translation>
        </message>
        <message id="kLangSummary">
            <source>Moduły językowe: lista, sprawdzenie tłumaczeń, braki w tłumaczeniu i wybór języka, w którym program uruchomi się następnym razem.</source>
            <extracomment>Language modules: list, check of the translations, gaps in a translation and the choice of the language the program starts in next time.</extracomment>
            <translation>Moduli linguistici: elenco, verifica delle traduzioni, mancanze in una traduzione e scelta della lingua in cui il programma si avvierà la prossima volta.</translation>
        </message>
    </context>
    <context>
        <name>sync</name>
        <message id="kSyncNewUser">
            <source>(Nowy)</source>
            <extracomment>(New)</extracomment>
            <translation>(Nuovo)</translation>
        </message>
        <message id="kSyncEditorTitle">
            <source>Dane użytkowników tworzące konflikty</source>
            <extracomment> Incompatible user data</extracomment>
            <translation>Dati degli utenti in conflitto</translation>
        </message>
        <message id="kSyncColId">
            <source>Numer ID</source>
            <extracomment>No ID</extracomment>
            <translation>Numero ID</translation>
        </message>
        <message id="kSyncColName">
            <source>Nazwa</source>
            <extracomment>Name</extracomment>
            <translation>Nome</translation>
        </message>
        <message id="kSyncColCard">
            <source>Karta/pastylka</source>
            <extracomment>Card/iButton</extracomment>
            <translation>Tessera/iButton</translation>
        </message>
        <message id="kSyncColCode">
            <source>Kod</source>
            <extracomment>Code</extracomment>
            <translation>Codice</translation>
        </message>
        <message id="kSyncColSchedule">
            <source>Schemat</source>
            <extracomment>Schedule</extracomment>
            <translation>Programma</translation>
        </message>
        <message id="kSyncColPresent">
            <source>Obecny</source>
            <extracomment>Present</extracomment>
            <translation>Presente</translation>
        </message>
        <message id="kSyncOk">
            <source>OK</source>
            <extracomment>OK</extracomment>
            <translation>OK</translation>
        </message>
        <message id="kSyncCancel">
            <source>Anuluj</source>
            <extracomment>Cancel</extracomment>
            <translation>Annulla</translation>
        </message>
        <message id="kSyncPrevious">
            <source>Poprzedni</source>
            <extracomment>Previous</extracomment>
            <translation>Precedente</translation>
        </message>
        <message id="kSyncNext">
            <source>Następny</source>
            <extracomment>Next</extracomment>
            <translation>Successivo</translation>
        </message>
        <message id="kSyncRemove">
            <source>Usuń</source>
            <extracomment>Remove</extracomment>
            <translation>Elimina</translation>
        </message>
        <message id="kSyncAskRemove">
            <source>Czy usunąć dane użytkownika z tego modułu?</source>
            <extracomment>Delete user data in module?</extracomment>
            <translation>Eliminare i dati dell'utente da questo modulo?</translation>
        </message>
        <message id="kSyncAskRemoveProgram">
            <source>Czy usunąć użytkownika również z programu?</source>
            <extracomment>Remove user from the program too?</extracomment>
            <translation>Eliminare l'utente anche dal programma?</translation>
        </message>
        <message id="kSyncAskUpdateProgram">
            <source>Zmieniono dane użytkownika w module.Czy zaktualizować też dane uzytkownika w programie?</source>
            <extracomment>The user's data were changed in the module.
Update the user's data in the program too?</extracomment>
            <translation>I dati dell'utente sono stati modificati nel modulo.
Aggiornare i dati dell'utente anche nel programma?</translation>
        </message>
        <message id="kSyncUserOneKept">
            <source>Użytkownika o id 00001 nie można usunąć z modułu. Nie można wyłączyć uprawnienia ADMINISTRATOR,  ani zablokować możliwości zmiany kodu.  </source>
            <extracomment>The user of id 00001 cannot be removed from the module. 
The ADMINISTRATOR right cannot be switched off,  
nor the code change be blocked.  </extracomment>
            <translation>L'utente con id 00001 non può essere eliminato dal modulo. 
Il diritto AMMINISTRATORE non può essere disattivato,  
né il cambio del codice bloccato.  </translation>
        </message>
        <message id="kSyncNewWord">
            <source>Nowy</source>
            <extracomment>New</extracomment>
            <translation>Nuovo</translation>
        </message>
        <message id="kSyncNoFreeSlot">
            <source>W module nie ma wolnego miejsca dla użytkownika.</source>
            <extracomment>The module has no free place for the user.</extracomment>
            <translation>Il modulo non ha posto libero per l'utente.</translation>
        </message>
        <message id="kSyncWrongName">
            <source>Wprowadź inna nazwę użytkownika</source>
            <extracomment>Type other user name</extracomment>
            <translation>Inserire un altro nome utente</translation>
        </message>
        <message id="kSyncWrongCard">
            <source>Niepoprawny numer karty</source>
            <extracomment>Wrong card No.</extracomment>
            <translation>Numero di tessera non valido</translation>
        </message>
        <message id="kSyncOtherCard">
            <source>Wprowadź inny nr karty</source>
            <extracomment>Type other card No</extracomment>
            <translation>Inserire un altro n. di tessera</translation>
        </message>
        <message id="kSyncCodeLength">
            <source>Kod musi mieć od 4 do 12 cyfr</source>
            <extracomment>Code should be 4 - 12 digits length</extracomment>
            <translation>Il codice deve avere da 4 a 12 cifre</translation>
        </message>
        <message id="kSyncOtherCode">
            <source>Wprowadź inny kod</source>
            <extracomment>Type other code</extracomment>
            <translation>Inserire un altro codice</translation>
        </message>
        <message id="kSyncOtherIdentifier">
            <source>Ten sam użytkownik jest w programie pod innym numerem ID.</source>
            <extracomment>The same user is in the program under another ID number.</extracomment>
            <translation>Lo stesso utente è nel programma con un altro numero ID.</translation>
        </message>
    </context>
    <context>
        <name>tool</name>
        <message id="kToolHelpUsage">
            <source>użycie: vorta &lt;polecenie&gt; [opcje]</source>
            <extracomment>usage: vorta &lt;command&gt; [options]</extracomment>
            <translation>uso: vorta &lt;comando&gt; [opzioni]</translation>
        </message>
        <message id="kToolHelpCommands">
            <source>polecenia:</source>
            <extracomment>commands:</extracomment>
            <translation>comandi:</translation>
        </message>
        <message id="kToolHelpHelp">
            <source>wypisuje polecenia z ich użyciem; „vorta POLECENIE --help” opisuje jedno z nich</source>
            <extracomment>prints the commands with their usage; &quot;vorta COMMAND --help&quot; describes one of them</extracomment>
            <translation>elenca i comandi con il loro uso; &quot;vorta COMANDO --help&quot; ne descrive uno</translation>
        </message>
        <message id="kToolUsageWord">
            <source>użycie:</source>
            <extracomment>usage:</extracomment>
            <translation>uso:</translation>
        </message>
        <message id="kToolUnknownCommand">
            <source>nieznane polecenie „%s” (zobacz vorta --help)</source>
            <extracomment>unknown command &quot;%s&quot; (see vorta --help)</extracomment>
            <translation>comando sconosciuto &quot;%s&quot; (vedere vorta --help)</translation>
        </message>
        <message id="kToolUnknownOption">
            <source>nieznana opcja „%s”</source>
            <extracomment>unknown option &quot;%s&quot;</extracomment>
            <translation>opzione sconosciuta &quot;%s&quot;</translation>
        </message>
        <message id="kToolUnknownOrIncomplete">
            <source>nieznana albo niepełna opcja „%s”</source>
            <extracomment>unknown or incomplete option &quot;%s&quot;</extracomment>
            <translation>opzione sconosciuta o incompleta &quot;%s&quot;</translation>
        </message>
        <message id="kToolNeedsValue">
            <source>%s wymaga wartości</source>
            <extracomment>%s needs a value</extracomment>
            <translation>%s richiede un valore</translation>
        </message>
        <message id="kToolModuleRange">
            <source>--module przyjmuje adres 1..255</source>
            <extracomment>--module takes an address 1..255</extracomment>
            <translation>--module accetta un indirizzo 1..255</translation>
        </message>
        <message id="kToolPortConfigRequired">
            <source>--port i --config są wymagane</source>
            <extracomment>--port and --config are required</extracomment>
            <translation>--port e --config sono obbligatori</translation>
        </message>
        <message id="kToolNoSuchModule">
            <source>konfiguracja nie ma modułu %d</source>
            <extracomment>the configuration has no module %d</extracomment>
            <translation>la configurazione non ha il modulo %d</translation>
        </message>
        <message id="kToolNoModules">
            <source>konfiguracja nie ma żadnego modułu</source>
            <extracomment>the configuration has no module</extracomment>
            <translation>la configurazione non ha alcun modulo</translation>
        </message>
        <message id="kToolKeyTooShort">
            <source>klucz musi mieć co najmniej dwa znaki.</source>
            <extracomment>the key must have at least two characters.</extracomment>
            <translation>la chiave deve avere almeno due caratteri.</translation>
        </message>
        <message id="kToolSumVersion">
            <source>wypisuje identyfikator i wersję programu</source>
            <extracomment>prints the program's identifier and version</extracomment>
            <translation>mostra l'identificativo e la versione del programma</translation>
        </message>
        <message id="kToolSumPorts">
            <source>wypisuje porty szeregowe komputera z nazwami COM, nazwami by-id i opisami urządzeń USB; zaznacza konwerter USB &lt;--&gt; RS485, który odpowiada, a przy porcie, którego nie można otworzyć, mówi dlaczego</source>
            <extracomment>prints the computer's serial ports with their COM names, by-id names and USB device descriptions; marks the USB &lt;--&gt; RS485 converter that answers, and says why a port cannot be opened</extracomment>
            <translation>elenca le porte seriali del computer con i nomi COM, i nomi by-id e le descrizioni dei dispositivi USB; indica il convertitore USB &lt;--&gt; RS485 che risponde e, per una porta che non si può aprire, dice perché</translation>
        </message>
        <message id="kToolSumScan">
            <source>przeszukuje magistralę i wypisuje każdy moduł, gdy tylko się znajdzie: adres, numer seryjny (8 cyfr szesnastkowych) i system, w którym jest zarejestrowany („-”: ustawienia fabryczne, „?”: nie odczytano); na terminalu pokazuje postęp, na końcu podsumowanie (znalezione, nowe, obce, nieodpowiadające); z --config liczy moduły względem tej konfiguracji; kod wyjścia 0 po pełnym przeszukaniu, 1 gdy port się nie otwiera albo znika</source>
            <extracomment>searches the bus and prints each module as soon as it is found: address, serial number (8 hexadecimal digits) and the system it is registered in (&quot;-&quot;: factory settings, &quot;?&quot;: not read); shows the progress on a terminal and a summary at the end (found, new, foreign, not answering); with --config counts the modules against that configuration; exit code 0 after a full search, 1 when the port does not open or disappears</extracomment>
            <translation>scansiona il bus e mostra ogni modulo appena trovato: indirizzo, numero di serie (8 cifre esadecimali) e sistema in cui è registrato (&quot;-&quot;: impostazioni di fabbrica, &quot;?&quot;: non letto); su un terminale mostra l'avanzamento e alla fine un riepilogo (trovati, nuovi, estranei, senza risposta); con --config conta i moduli rispetto a quella configurazione; codice di uscita 0 dopo una ricerca completa, 1 quando la porta non si apre o scompare</translation>
        </message>
        <message id="kToolSumStatus">
            <source>odpytuje moduły przez N sekund (domyślnie 5) i wypisuje ich stan; gdy port zniknie w trakcie, wypisuje ostatni znany stan i kończy kodem 1; gdy żaden moduł nie odpowiedział, kończy kodem 3</source>
            <extracomment>polls the modules for N seconds (default 5) and prints their state; when the port disappears meanwhile, prints the last known state and ends with code 1; when no module answered, ends with code 3</extracomment>
            <translation>interroga i moduli per N secondi (5 per impostazione predefinita) e mostra il loro stato; se nel frattempo la porta scompare, mostra l'ultimo stato noto e termina con il codice 1; se nessun modulo ha risposto, termina con il codice 3</translation>
        </message>
        <message id="kToolSumSetTime">
            <source>wpisuje czas lokalny komputera do zarejestrowanych modułów, które odpowiadają</source>
            <extracomment>writes the computer's local time to the registered modules that answer</extracomment>
            <translation>scrive l'ora locale del computer nei moduli registrati che rispondono</translation>
        </message>
        <message id="kToolSumDoor">
            <source>włącza (--unblock) albo wyłącza (--end) odblokowanie przejścia jednego modułu</source>
            <extracomment>switches the passage unblocking of one module on (--unblock) or off (--end)</extracomment>
            <translation>attiva (--unblock) o disattiva (--end) lo sblocco del varco di un modulo</translation>
        </message>
        <message id="kToolSumConfig">
            <source>tworzy plik konfiguracji (new), zmienia pola jego nagłówka (set), pokazuje go (info) albo przenosi do postaci JSON i z niej (export, import)</source>
            <extracomment>creates a configuration file (new), changes fields of its header (set), shows it (info) or converts it to and from JSON (export, import)</extracomment>
            <translation>crea un file di configurazione (new), modifica campi della sua intestazione (set), lo mostra (info) o lo converte in JSON e da JSON (export, import)</translation>
        </message>
        <message id="kToolSumRead">
            <source>odczytuje dane modułów i przyjmuje do pliku to, czym różnią się od konfiguracji (opcje i harmonogramy); z --compare-only tylko wypisuje różnice; różnice użytkowników są wypisywane</source>
            <extracomment>reads the modules' data and takes into the file what differs from the configuration (options and schedules); with --compare-only only prints the differences; user differences are printed</extracomment>
            <translation>legge i dati dei moduli e riporta nel file ciò che differisce dalla configurazione (opzioni e programmi orari); con --compare-only mostra solo le differenze; le differenze degli utenti vengono mostrate</translation>
        </message>
        <message id="kToolSumWrite">
            <source>zapisuje konfigurację do modułów; z --only-changes tylko to, co zmieniono w programie</source>
            <extracomment>writes the configuration to the modules; with --only-changes only what was changed in the program</extracomment>
            <translation>scrive la configurazione nei moduli; con --only-changes solo ciò che è stato modificato nel programma</translation>
        </message>
        <message id="kToolSumRegister">
            <source>rejestruje moduły magistrali w konfiguracji: fabrycznie nowy moduł jest odczytywany, moduł innego systemu przywracany do ustawień fabrycznych i zapisywany</source>
            <extracomment>registers the modules of the bus in the configuration: a factory-new module is read, a module of another system is reset to factory settings and written</extracomment>
            <translation>registra i moduli del bus nella configurazione: un modulo nuovo di fabbrica viene letto, un modulo di un altro sistema viene riportato alle impostazioni di fabbrica e scritto</translation>
        </message>
        <message id="kToolSumEvents">
            <source>list: wypisuje bazę zdarzeń od najnowszych w kolumnach okna zdarzeń (--to obejmuje cały dzień, --filter stosuje zapisany filtr); filters: wypisuje zapisane filtry; export: wypisuje zdarzenia jako jeden obiekt JSON na wiersz w kolejności zapisu; decode: dekoduje jeden 8-bajtowy rekord zdarzenia; download: pobiera nowe zdarzenia modułów do bazy (Ctrl+C zapisuje to, co odczytano); report: zapisuje wybrane zdarzenia jako raport PDF albo eksport CSV, SYLK lub xlsx programu (D: RRRR-MM-DD, today, yesterday albo -N dni; --split N: części po N wierszy); archive: wykonuje eksport archiwalny konfiguracji z ustawieniami programu (--prm: jego instancja); push: wysyła nowe wiersze do centralnego magazynu PostgreSQL (C: conninfo, URI albo service=NAZWA, bez hasła); list --central: wypisuje ten magazyn</source>
            <extracomment>list: prints the event database newest first in the columns of the events window (--to covers the whole day, --filter applies a saved filter); filters: prints the saved filters; export: prints the events as one JSON object per line in the order stored; decode: decodes one 8-byte event record; download: fetches the modules' new events into the database (Ctrl+C saves what was read); report: writes the chosen events as the program's PDF report or CSV, SYLK or xlsx export (D: YYYY-MM-DD, today, yesterday or -N days; --split N: parts of N rows); archive: runs the configuration's archive export with the program's settings (--prm: its instance); push: sends new rows to the central PostgreSQL store (C: conninfo, URI or service=NAME, no password); list --central: lists that store</extracomment>
            <translation>list: mostra il database eventi dai più recenti nelle colonne della finestra eventi (--to copre l'intera giornata, --filter applica un filtro salvato); filters: mostra i filtri salvati; export: mostra gli eventi come un oggetto JSON per riga nell'ordine di salvataggio; decode: decodifica un record di evento di 8 byte; download: scarica i nuovi eventi dei moduli nel database (Ctrl+C salva ciò che è stato letto); report: scrive gli eventi scelti come rapporto PDF o esportazione CSV, SYLK o xlsx del programma (D: AAAA-MM-GG, today, yesterday o -N giorni; --split N: parti di N righe); archive: esegue l'esportazione in archivio della configurazione con le impostazioni del programma (--prm: la sua istanza); push: invia le nuove righe all'archivio centrale PostgreSQL (C: conninfo, URI o service=NOME, senza password); list --central: elenca quell'archivio</translation>
        </message>
        <message id="kToolSumSchedules">
            <source>show: wypisuje harmonogramy dzienne i tygodniowe, wyjątki i harmonogramy wyjątkowe; edit: zmienia je jedną operacją na wywołanie (plik zapisywany z kopią zapasową; odmowa podaje powód i niczego nie zmienia)</source>
            <extracomment>show: prints the daily and weekly schedules, the exceptions and the exceptional schedules; edit: changes them one operation per call (the file is saved with a backup; a refusal gives the reason and changes nothing)</extracomment>
            <translation>show: mostra i programmi giornalieri e settimanali, le eccezioni e i programmi eccezionali; edit: li modifica, un'operazione per chiamata (il file viene salvato con una copia di sicurezza; un rifiuto indica il motivo e non modifica nulla)</translation>
        </message>
        <message id="kToolSumUsers">
            <source>list: wypisuje użytkowników z ich rekordami w modułach; add, remove: dodaje albo usuwa jednego; export: zapisuje ich jako CSV; import: importuje plik CSV (podgląd wiersz po wierszu; każdy błąd niczego nie zmienia i kończy kodem 1); sync: przyjmuje do pliku użytkowników dodanych albo zmienionych na klawiaturach modułów; settle: rozstrzyga według kryteriów użytkowników różniących się między modułami a plikiem</source>
            <extracomment>list: prints the users with their records in the modules; add, remove: adds or removes one; export: writes them as CSV; import: imports a CSV file (preview row by row; any error changes nothing and ends with code 1); sync: takes into the file the users added or changed at the modules' keypads; settle: settles by criteria the users that differ between the modules and the file</extracomment>
            <translation>list: mostra gli utenti con i loro record nei moduli; add, remove: aggiunge o elimina un utente; export: li scrive in CSV; import: importa un file CSV (anteprima riga per riga; qualsiasi errore non modifica nulla e termina con il codice 1); sync: riporta nel file gli utenti aggiunti o modificati sulle tastiere dei moduli; settle: risolve secondo criteri gli utenti che differiscono tra i moduli e il file</translation>
        </message>
        <message id="kToolSumExplain">
            <source>mówi, czy użytkownik przejdzie przez drzwi modułu o danym czasie lokalnym i dlaczego, reguła po regule (kod wyjścia 0: dostęp, 1: brak dostępu, 2: błąd), albo wypisuje, kto przejdzie (--all-users)</source>
            <extracomment>tells whether a user passes the door of a module at a given local time and why, rule by rule (exit code 0: access, 1: no access, 2: error), or lists who passes (--all-users)</extracomment>
            <translation>dice se un utente attraversa il varco di un modulo a una data ora locale e perché, regola per regola (codice di uscita 0: accesso, 1: nessun accesso, 2: errore), o elenca chi passa (--all-users)</translation>
        </message>
        <message id="kToolReadNoFile">
            <source>Nie można otworzyć pliku konfiguracji %s.</source>
            <extracomment>Cannot open the configuration file %s.</extracomment>
            <translation>Impossibile aprire il file di configurazione %s.</translation>
        </message>
        <message id="kToolReadWrongKey">
            <source>Pliku konfiguracji %s nie można odczytać: zły klucz albo uszkodzony plik.</source>
            <extracomment>The configuration file %s cannot be read: wrong key or damaged file.</extracomment>
            <translation>Impossibile leggere il file di configurazione %s: chiave errata o file danneggiato.</translation>
        </message>
        <message id="kToolReadVersion">
            <source>Plik konfiguracji %s ma wersję, której ten program nie obsługuje.</source>
            <extracomment>The configuration file %s has a version this program does not support.</extracomment>
            <translation>Il file di configurazione %s ha una versione che questo programma non supporta.</translation>
        </message>
        <message id="kToolReadTooShort">
            <source>Plik %s ma tylko %d bajt, mniej niż najmniejsza konfiguracja (%d): jest ucięty albo nie jest plikiem konfiguracji.|Plik %s ma tylko %d bajty, mniej niż najmniejsza konfiguracja (%d): jest ucięty albo nie jest plikiem konfiguracji.|Plik %s ma tylko %d bajtów, mniej niż najmniejsza konfiguracja (%d): jest ucięty albo nie jest plikiem konfiguracji.</source>
            <extracomment>The file %s has only %d byte, less than the smallest configuration (%d): it is cut or no configuration file.|The file %s has only %d bytes, less than the smallest configuration (%d): it is cut or no configuration file.</extracomment>
            <translation>Il file %s ha solo %d byte, meno della configurazione più piccola (%d): è troncato o non è un file di configurazione.|Il file %s ha solo %d byte, meno della configurazione più piccola (%d): è troncato o non è un file di configurazione.</translation>
        </message>
        <message id="kToolReadTruncated">
            <source>Plik konfiguracji %s jest ucięty: ma %d bajt, a jego nagłówek zapowiada %d.|Plik konfiguracji %s jest ucięty: ma %d bajty, a jego nagłówek zapowiada %d.|Plik konfiguracji %s jest ucięty: ma %d bajtów, a jego nagłówek zapowiada %d.</source>
            <extracomment>The configuration file %s is cut: it has %d byte, and its header announces %d.|The configuration file %s is cut: it has %d bytes, and its header announces %d.</extracomment>
            <translation>Il file di configurazione %s è troncato: ha %d byte e la sua intestazione ne annuncia %d.|Il file di configurazione %s è troncato: ha %d byte e la sua intestazione ne annuncia %d.</translation>
        </message>
        <message id="kToolReadInvalid">
            <source>Plik %s nie jest poprawnym plikiem konfiguracji (jest uszkodzony albo innego rodzaju).</source>
            <extracomment>The file %s is no valid configuration file (it is damaged or of another kind).</extracomment>
            <translation>Il file %s non è un file di configurazione valido (è danneggiato o di altro tipo).</translation>
        </message>
        <message id="kToolLockSaving">
            <source>Plik %s jest właśnie zapisywany przez inny program.</source>
            <extracomment>The file %s is being saved by another program.</extracomment>
            <translation>Il file %s è in fase di salvataggio da parte di un altro programma.</translation>
        </message>
        <message id="kToolLockOpenIn">
            <source>Plik %s jest otwarty w programie %s (proces %d).</source>
            <extracomment>The file %s is open in the program %s (process %d).</extracomment>
            <translation>Il file %s è aperto nel programma %s (processo %d).</translation>
        </message>
        <message id="kToolLockSavingBy">
            <source>Plik %s jest właśnie zapisywany przez program %s (proces %d).</source>
            <extracomment>The file %s is being saved by the program %s (process %d).</extracomment>
            <translation>Il file %s è in fase di salvataggio da parte del programma %s (processo %d).</translation>
        </message>
        <message id="kToolSaveNotRegular">
            <source>Nie można zapisać %s: to nie jest zwykły plik.</source>
            <extracomment>Cannot save %s: it is not a regular file.</extracomment>
            <translation>Impossibile salvare %s: non è un file normale.</translation>
        </message>
        <message id="kToolSaveNoFolder">
            <source>Nie można zapisać %s: jego folder nie istnieje.</source>
            <extracomment>Cannot save %s: its folder does not exist.</extracomment>
            <translation>Impossibile salvare %s: la sua cartella non esiste.</translation>
        </message>
        <message id="kToolSaveLimits">
            <source>Nie można zapisać %s: format pliku nie pomieści tej konfiguracji.</source>
            <extracomment>Cannot save %s: the file format cannot hold this configuration.</extracomment>
            <translation>Impossibile salvare %s: il formato del file non può contenere questa configurazione.</translation>
        </message>
        <message id="kToolSaveLimitsWhy">
            <source>Nie można zapisać %s: format pliku nie pomieści tej konfiguracji (%s).</source>
            <extracomment>Cannot save %s: the file format cannot hold this configuration (%s).</extracomment>
            <translation>Impossibile salvare %s: il formato del file non può contenere questa configurazione (%s).</translation>
        </message>
        <message id="kToolSaveVerify">
            <source>Nie można zapisać %s: zapisany plik nie odczytał się jako ta konfiguracja, więc %s pozostał bez zmian.</source>
            <extracomment>Cannot save %s: the saved file did not read back as this configuration, so %s stayed unchanged.</extracomment>
            <translation>Impossibile salvare %s: il file salvato non si è riletto come questa configurazione, quindi %s è rimasto invariato.</translation>
        </message>
        <message id="kToolSaveFailed">
            <source>Nie można zapisać %s; pozostał bez zmian.</source>
            <extracomment>Cannot save %s; it stayed unchanged.</extracomment>
            <translation>Impossibile salvare %s; è rimasto invariato.</translation>
        </message>
        <message id="kToolSaveLockFile">
            <source>Nie można zapisać %s: nie można utworzyć jego pliku blokady %s.</source>
            <extracomment>Cannot save %s: its lock file %s cannot be created.</extracomment>
            <translation>Impossibile salvare %s: non si può creare il suo file di blocco %s.</translation>
        </message>
        <message id="kToolModulesList">
            <source>--modules przyjmuje adresy 1..255, np. 1,2,5 albo 1:0A0B0C0D</source>
            <extracomment>--modules takes addresses 1..255, e.g. 1,2,5 or 1:0A0B0C0D</extracomment>
            <translation>--modules accetta indirizzi 1..255, ad es. 1,2,5 o 1:0A0B0C0D</translation>
        </message>
        <message id="kToolSystemIdTyped">
            <source>Wpisz prawidłowy identyfikator systemu! (--system-id: od 4 do 10 cyfr szesnastkowych, jak w ustawieniach, albo 20 cyfr dla wszystkich dziesięciu bajtów)</source>
            <extracomment>Enter a valid system identifier! (--system-id: 4 to 10 hexadecimal digits, as in the settings, or 20 digits for all ten bytes)</extracomment>
            <translation>Inserire un identificativo del sistema valido! (--system-id: da 4 a 10 cifre esadecimali, come nelle impostazioni, o 20 cifre per tutti i dieci byte)</translation>
        </message>
        <message id="kToolPortRequired">
            <source>--port jest wymagany</source>
            <extracomment>--port is required</extracomment>
            <translation>--port è obbligatorio</translation>
        </message>
        <message id="kToolConfigOrModules">
            <source>podaj albo --config, albo --modules</source>
            <extracomment>give either --config or --modules</extracomment>
            <translation>indicare --config oppure --modules</translation>
        </message>
        <message id="kToolModulesNeedId">
            <source>--modules wymaga --system-id</source>
            <extracomment>--modules needs --system-id</extracomment>
            <translation>--modules richiede --system-id</translation>
        </message>
        <message id="kToolNoModuleToTalkTo">
            <source>nie ma żadnego modułu, z którym można by się połączyć</source>
            <extracomment>there is no module to talk to</extracomment>
            <translation>non c'è alcun modulo con cui comunicare</translation>
        </message>
        <message id="kToolScanProgress">
            <source>Przeszukiwanie: %d z %d (adres %d), znaleziono %d moduł|Przeszukiwanie: %d z %d (adres %d), znaleziono %d moduły|Przeszukiwanie: %d z %d (adres %d), znaleziono %d modułów</source>
            <extracomment>Searching: %d of %d (address %d), %d module found|Searching: %d of %d (address %d), %d modules found</extracomment>
            <translation>Ricerca: %d di %d (indirizzo %d), %d modulo trovato|Ricerca: %d di %d (indirizzo %d), %d moduli trovati</translation>
        </message>
        <message id="kToolScanSilent">
            <source>Moduły konfiguracji, które nie odpowiadają: %s.</source>
            <extracomment>Modules of the configuration that do not answer: %s.</extracomment>
            <translation>Moduli della configurazione che non rispondono: %s.</translation>
        </message>
        <message id="kToolScanNoConverter">
            <source>na porcie %s nie odpowiada żaden moduł, nie odpowiada nawet konwerter</source>
            <extracomment>no module answers on the port %s, not even the converter</extracomment>
            <translation>nessun modulo risponde sulla porta %s, nemmeno il convertitore</translation>
        </message>
        <message id="kToolScanEmptyBus">
            <source>na porcie %s nie odpowiada żaden moduł; konwerter odpowiada</source>
            <extracomment>no module answers on the port %s; the converter answers</extracomment>
            <translation>nessun modulo risponde sulla porta %s; il convertitore risponde</translation>
        </message>
        <message id="kToolStSecondsRange">
            <source>--seconds przyjmuje 0..3600</source>
            <extracomment>--seconds takes 0..3600</extracomment>
            <translation>--seconds accetta 0..3600</translation>
        </message>
        <message id="kToolStPortLost">
            <source>port: utracony w trakcie (%s)</source>
            <extracomment>port: lost meanwhile (%s)</extracomment>
            <translation>porta: persa nel frattempo (%s)</translation>
        </message>
        <message id="kToolStLastKnown">
            <source>ostatni znany stan:</source>
            <extracomment>last known state:</extracomment>
            <translation>ultimo stato noto:</translation>
        </message>
        <message id="kToolStPortLostSentence">
            <source>port %s zniknął w trakcie (%s); pokazany stan jest ostatnim znanym</source>
            <extracomment>the port %s disappeared meanwhile (%s); the state shown is the last known one</extracomment>
            <translation>la porta %s è scomparsa nel frattempo (%s); lo stato mostrato è l'ultimo noto</translation>
        </message>
        <message id="kToolStDeviceGone">
            <source>urządzenie zniknęło</source>
            <extracomment>the device disappeared</extracomment>
            <translation>il dispositivo è scomparso</translation>
        </message>
        <message id="kToolStClosedAfterFailures">
            <source>zamknął się po powtarzających się błędach odczytu albo zapisu</source>
            <extracomment>closed after repeated read or write errors</extracomment>
            <translation>chiusa dopo ripetuti errori di lettura o scrittura</translation>
        </message>
        <message id="kToolStLabelConverter">
            <source>konwerter</source>
            <extracomment>converter</extracomment>
            <translation>convertitore</translation>
        </message>
        <message id="kToolStAnswers">
            <source>odpowiada</source>
            <extracomment>answers</extracomment>
            <translation>risponde</translation>
        </message>
        <message id="kToolStNoAnswer">
            <source>nie odpowiada</source>
            <extracomment>does not answer</extracomment>
            <translation>non risponde</translation>
        </message>
        <message id="kToolStModule">
            <source>moduł %d</source>
            <extracomment>module %d</extracomment>
            <translation>modulo %d</translation>
        </message>
        <message id="kToolStLabelName">
            <source>nazwa</source>
            <extracomment>name</extracomment>
            <translation>nome</translation>
        </message>
        <message id="kToolStLabelLink">
            <source>połączenie</source>
            <extracomment>link</extracomment>
            <translation>collegamento</translation>
        </message>
        <message id="kToolStLinkUp">
            <source>jest</source>
            <extracomment>up</extracomment>
            <translation>presente</translation>
        </message>
        <message id="kToolStLinkDown">
            <source>brak</source>
            <extracomment>none</extracomment>
            <translation>assente</translation>
        </message>
        <message id="kToolStLabelRegistration">
            <source>rejestracja</source>
            <extracomment>registration</extracomment>
            <translation>registrazione</translation>
        </message>
        <message id="kToolStRegFactory">
            <source>ustawienia fabryczne</source>
            <extracomment>factory settings</extracomment>
            <translation>impostazioni di fabbrica</translation>
        </message>
        <message id="kToolStRegForeign">
            <source>inny system</source>
            <extracomment>another system</extracomment>
            <translation>altro sistema</translation>
        </message>
        <message id="kToolStRegOwn">
            <source>ten system</source>
            <extracomment>this system</extracomment>
            <translation>questo sistema</translation>
        </message>
        <message id="kToolStUnknown">
            <source>nieznana</source>
            <extracomment>unknown</extracomment>
            <translation>sconosciuta</translation>
        </message>
        <message id="kToolStLabelIdentity">
            <source>tożsamość</source>
            <extracomment>identity</extracomment>
            <translation>identità</translation>
        </message>
        <message id="kToolStIdDiffers">
            <source>inny numer seryjny</source>
            <extracomment>another serial number</extracomment>
            <translation>altro numero di serie</translation>
        </message>
        <message id="kToolStIdNoSerial">
            <source>brak zapisanego numeru seryjnego</source>
            <extracomment>no stored serial number</extracomment>
            <translation>nessun numero di serie salvato</translation>
        </message>
        <message id="kToolStIdMalformed">
            <source>błędna odpowiedź</source>
            <extracomment>faulty answer</extracomment>
            <translation>risposta errata</translation>
        </message>
        <message id="kToolStIdMatches">
            <source>numer seryjny zgodny</source>
            <extracomment>serial number matches</extracomment>
            <translation>numero di serie corrispondente</translation>
        </message>
        <message id="kToolStLabelState">
            <source>stan</source>
            <extracomment>state</extracomment>
            <translation>stato</translation>
        </message>
        <message id="kToolStStateNoLink">
            <source>brak komunikacji</source>
            <extracomment>no communication</extracomment>
            <translation>nessuna comunicazione</translation>
        </message>
        <message id="kToolStStateNotRegistered">
            <source>niezarejestrowany</source>
            <extracomment>not registered</extracomment>
            <translation>non registrato</translation>
        </message>
        <message id="kToolStStateSynchronised">
            <source>zarejestrowany i zsynchronizowany</source>
            <extracomment>registered and synchronised</extracomment>
            <translation>registrato e sincronizzato</translation>
        </message>
        <message id="kToolStStateRegistered">
            <source>zarejestrowany</source>
            <extracomment>registered</extracomment>
            <translation>registrato</translation>
        </message>
        <message id="kToolStStateNotEvaluated">
            <source>nieoceniony</source>
            <extracomment>not evaluated</extracomment>
            <translation>non valutato</translation>
        </message>
        <message id="kToolStLabelChanges">
            <source>zmiany</source>
            <extracomment>changes</extracomment>
            <translation>modifiche</translation>
        </message>
        <message id="kToolStNone">
            <source>brak</source>
            <extracomment>none</extracomment>
            <translation>nessuna</translation>
        </message>
        <message id="kToolStChgNotAnswered">
            <source>moduł nie odpowiedział</source>
            <extracomment>the module did not answer</extracomment>
            <translation>il modulo non ha risposto</translation>
        </message>
        <message id="kToolStChgNoOwnWrite">
            <source>brak zapisu z tego komputera</source>
            <extracomment>no write from this computer</extracomment>
            <translation>nessuna scrittura da questo computer</translation>
        </message>
        <message id="kToolStChgOtherPc">
            <source>zapis z innego komputera</source>
            <extracomment>written from another computer</extracomment>
            <translation>scritto da un altro computer</translation>
        </message>
        <message id="kToolStChgPcOptions">
            <source>opcje zmienione w programie</source>
            <extracomment>options changed in the program</extracomment>
            <translation>opzioni modificate nel programma</translation>
        </message>
        <message id="kToolStChgPcSchedules">
            <source>harmonogramy zmienione w programie</source>
            <extracomment>schedules changed in the program</extracomment>
            <translation>programmi orari modificati nel programma</translation>
        </message>
        <message id="kToolStChgPcUsers">
            <source>użytkownicy zmienieni w programie</source>
            <extracomment>users changed in the program</extracomment>
            <translation>utenti modificati nel programma</translation>
        </message>
        <message id="kToolStChgModule">
            <source>dane zmienione w module</source>
            <extracomment>data changed in the module</extracomment>
            <translation>dati modificati nel modulo</translation>
        </message>
        <message id="kToolStChgModuleOptions">
            <source>opcje zmienione w module</source>
            <extracomment>options changed in the module</extracomment>
            <translation>opzioni modificate nel modulo</translation>
        </message>
        <message id="kToolStChgModuleUsers">
            <source>użytkownicy zmienieni w module</source>
            <extracomment>users changed in the module</extracomment>
            <translation>utenti modificati nel modulo</translation>
        </message>
        <message id="kToolStChgModuleCat2">
            <source>kategoria 2 zmieniona w module</source>
            <extracomment>category 2 changed in the module</extracomment>
            <translation>categoria 2 modificata nel modulo</translation>
        </message>
        <message id="kToolStChgModuleCat3">
            <source>kategoria 3 zmieniona w module</source>
            <extracomment>category 3 changed in the module</extracomment>
            <translation>categoria 3 modificata nel modulo</translation>
        </message>
        <message id="kToolStLabelSummary">
            <source>niezgodności</source>
            <extracomment>mismatches</extracomment>
            <translation>discordanze</translation>
        </message>
        <message id="kToolStSumModule">
            <source>zmiany w module</source>
            <extracomment>changes in the module</extracomment>
            <translation>modifiche nel modulo</translation>
        </message>
        <message id="kToolStSumOtherPc">
            <source>zmiany z innego komputera</source>
            <extracomment>changes from another computer</extracomment>
            <translation>modifiche da un altro computer</translation>
        </message>
        <message id="kToolStSumCompare">
            <source>porównanie do rozstrzygnięcia</source>
            <extracomment>comparison to settle</extracomment>
            <translation>confronto da risolvere</translation>
        </message>
        <message id="kToolStLabelAlarms">
            <source>stany i alarmy</source>
            <extracomment>states and alarms</extracomment>
            <translation>stati e allarmi</translation>
        </message>
        <message id="kToolStLabelFirmware">
            <source>oprogramowanie</source>
            <extracomment>firmware</extracomment>
            <translation>firmware</translation>
        </message>
        <message id="kToolStLabelNotice">
            <source>uwaga</source>
            <extracomment>note</extracomment>
            <translation>nota</translation>
        </message>
        <message id="kToolStLabelModel">
            <source>model</source>
            <extracomment>model</extracomment>
            <translation>modello</translation>
        </message>
        <message id="kToolStLabelSupply">
            <source>zasilanie</source>
            <extracomment>power supply</extracomment>
            <translation>alimentazione</translation>
        </message>
        <message id="kToolStLabelClock">
            <source>zegar</source>
            <extracomment>clock</extracomment>
            <translation>orologio</translation>
        </message>
        <message id="kToolStNotRead">
            <source>nie odczytano</source>
            <extracomment>not read</extracomment>
            <translation>non letto</translation>
        </message>
        <message id="kToolSetTimeNone">
            <source>żaden zarejestrowany moduł nie odpowiada</source>
            <extracomment>no registered module answers</extracomment>
            <translation>nessun modulo registrato risponde</translation>
        </message>
        <message id="kToolSetTimeNoneAt">
            <source>zarejestrowany moduł %d nie odpowiada</source>
            <extracomment>the registered module %d does not answer</extracomment>
            <translation>il modulo registrato %d non risponde</translation>
        </message>
        <message id="kToolSetTimeSet">
            <source>moduł %d: zegar ustawiony na %s</source>
            <extracomment>module %d: clock set to %s</extracomment>
            <translation>modulo %d: orologio impostato su %s</translation>
        </message>
        <message id="kToolSetTimeNotSet">
            <source>moduł %d: zegara nie ustawiono</source>
            <extracomment>module %d: clock not set</extracomment>
            <translation>modulo %d: orologio non impostato</translation>
        </message>
        <message id="kToolDoorWhat">
            <source>podaj --module A oraz --unblock albo --end</source>
            <extracomment>give --module A and --unblock or --end</extracomment>
            <translation>indicare --module A e --unblock o --end</translation>
        </message>
        <message id="kToolDoorNoModule">
            <source>modułu %d nie ma na liście modułów</source>
            <extracomment>module %d is not in the module list</extracomment>
            <translation>il modulo %d non è nell'elenco dei moduli</translation>
        </message>
        <message id="kToolDoorOnDone">
            <source>moduł %d: włączono odblokowanie przejścia.</source>
            <extracomment>module %d: passage unblocking switched on.</extracomment>
            <translation>modulo %d: sblocco del varco attivato.</translation>
        </message>
        <message id="kToolDoorOnFailed">
            <source>moduł %d: nie udało się włączyć odblokowania przejścia.</source>
            <extracomment>module %d: could not switch the passage unblocking on.</extracomment>
            <translation>modulo %d: impossibile attivare lo sblocco del varco.</translation>
        </message>
        <message id="kToolDoorOffDone">
            <source>moduł %d: wyłączono odblokowanie przejścia.</source>
            <extracomment>module %d: passage unblocking switched off.</extracomment>
            <translation>modulo %d: sblocco del varco disattivato.</translation>
        </message>
        <message id="kToolDoorOffFailed">
            <source>moduł %d: nie udało się wyłączyć odblokowania przejścia.</source>
            <extracomment>module %d: could not switch the passage unblocking off.</extracomment>
            <translation>modulo %d: impossibile disattivare lo sblocco del varco.</translation>
        </message>
        <message id="kToolDoorNowUnblocked">
            <source>Przejście jest odblokowane.</source>
            <extracomment>The passage is unblocked.</extracomment>
            <translation>Il varco è sbloccato.</translation>
        </message>
        <message id="kToolDoorNowNotUnblocked">
            <source>Przejście nie jest odblokowane.</source>
            <extracomment>The passage is not unblocked.</extracomment>
            <translation>Il varco non è sbloccato.</translation>
        </message>
        <message id="kToolUnknownSubcommand">
            <source>nieznane podpolecenie „%s”</source>
            <extracomment>unknown subcommand &quot;%s&quot;</extracomment>
            <translation>sottocomando sconosciuto &quot;%s&quot;</translation>
        </message>
        <message id="kToolIdTyped">
            <source>Wpisz prawidłowy identyfikator systemu! (--id: od 4 do 10 cyfr szesnastkowych, zapisywanych tak, jak wpisano, wielkimi literami)</source>
            <extracomment>Enter a valid system identifier! (--id: 4 to 10 hexadecimal digits, stored as typed, in capitals)</extracomment>
            <translation>Inserire un identificativo del sistema valido! (--id: da 4 a 10 cifre esadecimali, salvate come digitate, in maiuscolo)</translation>
        </message>
        <message id="kToolNameLength">
            <source>nazwa systemu musi mieć od 1 do 64 znaków (--name).</source>
            <extracomment>the system name must have 1 to 64 characters (--name).</extracomment>
            <translation>il nome del sistema deve avere da 1 a 64 caratteri (--name).</translation>
        </message>
        <message id="kToolDescriptionLength">
            <source>opis może mieć najwyżej 128 znaków.</source>
            <extracomment>the description may have at most 128 characters.</extracomment>
            <translation>la descrizione può avere al massimo 128 caratteri.</translation>
        </message>
        <message id="kToolPortNameLength">
            <source>nazwa portu musi mieć od 1 do 5 znaków (na przykład COM3).</source>
            <extracomment>the port name must have 1 to 5 characters (for example COM3).</extracomment>
            <translation>il nome della porta deve avere da 1 a 5 caratteri (ad esempio COM3).</translation>
        </message>
        <message id="kToolNotInCodePage">
            <source>„%s” ma znaki, których plik konfiguracji nie może przechować (strona kodowa 1250).</source>
            <extracomment>&quot;%s&quot; has characters the configuration file cannot hold (code page 1250).</extracomment>
            <translation>&quot;%s&quot; contiene caratteri che il file di configurazione non può memorizzare (tabella codici 1250).</translation>
        </message>
        <message id="kToolIdAsBytes">
            <source>(bajty %s)</source>
            <extracomment>(bytes %s)</extracomment>
            <translation>(byte %s)</translation>
        </message>
        <message id="kToolIdNoLink">
            <source>uwaga: identyfikator systemu %s nie zaczyna się od czterech liter ani cyfr, więc VortaLight nie otworzy połączenia z tą konfiguracją; popraw go poleceniem „vorta config set %s --id ID”.</source>
            <extracomment>note: the system identifier %s does not start with four letters or digits, so VortaLight will not open a connection with this configuration; correct it with &quot;vorta config set %s --id ID&quot;.</extracomment>
            <translation>nota: l'identificativo del sistema %s non inizia con quattro lettere o cifre, quindi VortaLight non aprirà un collegamento con questa configurazione; correggerlo con &quot;vorta config set %s --id ID&quot;.</translation>
        </message>
        <message id="kToolModulesDistinct">
            <source>--modules przyjmuje różne adresy 1..255 rozdzielone przecinkami.</source>
            <extracomment>--modules takes different addresses 1..255 separated by commas.</extracomment>
            <translation>--modules accetta indirizzi diversi 1..255 separati da virgole.</translation>
        </message>
        <message id="kToolFileExists">
            <source>%s już istnieje; wybierz inną nazwę.</source>
            <extracomment>%s already exists; choose another name.</extracomment>
            <translation>%s esiste già; scegliere un altro nome.</translation>
        </message>
        <message id="kToolModulesCount">
            <source>%d moduł|%d moduły|%d modułów</source>
            <extracomment>%d module|%d modules</extracomment>
            <translation>%d modulo|%d moduli</translation>
        </message>
        <message id="kToolUsersCount">
            <source>%d użytkownik|%d użytkowników|%d użytkowników</source>
            <extracomment>%d user|%d users</extracomment>
            <translation>%d utente|%d utenti</translation>
        </message>
        <message id="kToolNothingToSet">
            <source>nie ma nic do zmiany (podaj --id, --name, --description, --port, --alarm-sound, --popup-alarms albo --sound-alarms).</source>
            <extracomment>nothing to change (give --id, --name, --description, --port, --alarm-sound, --popup-alarms or --sound-alarms).</extracomment>
            <translation>niente da modificare (indicare --id, --name, --description, --port, --alarm-sound, --popup-alarms o --sound-alarms).</translation>
        </message>
        <message id="kToolAlarmSoundPath">
            <source>plik dźwięku alarmu musi być ścieżką o najwyżej 255 znakach strony kodowej 1250 (--alarm-sound).</source>
            <extracomment>the alarm sound file must be a path of at most 255 characters of code page 1250 (--alarm-sound).</extracomment>
            <translation>il file audio dell'allarme deve essere un percorso di al massimo 255 caratteri della tabella codici 1250 (--alarm-sound).</translation>
        </message>
        <message id="kToolConfigChanged">
            <source>zmieniono (identyfikator systemu %s)</source>
            <extracomment>changed (system identifier %s)</extracomment>
            <translation>modificato (identificativo del sistema %s)</translation>
        </message>
        <message id="kToolOutputIsInput">
            <source>plik wyjściowy %s jest plikiem wejściowym polecenia.</source>
            <extracomment>the output file %s is the command's input file.</extracomment>
            <translation>il file di uscita %s è il file di ingresso del comando.</translation>
        </message>
        <message id="kToolCannotWrite">
            <source>nie można zapisać %s.</source>
            <extracomment>cannot write %s.</extracomment>
            <translation>impossibile scrivere %s.</translation>
        </message>
        <message id="kToolCannotOpen">
            <source>nie można otworzyć %s.</source>
            <extracomment>cannot open %s.</extracomment>
            <translation>impossibile aprire %s.</translation>
        </message>
        <message id="kToolCannotRead">
            <source>nie można odczytać %s.</source>
            <extracomment>cannot read %s.</extracomment>
            <translation>impossibile leggere %s.</translation>
        </message>
        <message id="kToolNotJson">
            <source>%s nie jest poprawnym plikiem JSON (%s).</source>
            <extracomment>%s is no valid JSON file (%s).</extracomment>
            <translation>%s non è un file JSON valido (%s).</translation>
        </message>
        <message id="kToolNotConfiguration">
            <source>%s nie jest poprawną konfiguracją (%s).</source>
            <extracomment>%s is no valid configuration (%s).</extracomment>
            <translation>%s non è una configurazione valida (%s).</translation>
        </message>
        <message id="kToolInfoVersion">
            <source>wersja</source>
            <extracomment>version</extracomment>
            <translation>versione</translation>
        </message>
        <message id="kToolInfoName">
            <source>nazwa</source>
            <extracomment>name</extracomment>
            <translation>nome</translation>
        </message>
        <message id="kToolInfoDescription">
            <source>opis</source>
            <extracomment>description</extracomment>
            <translation>descrizione</translation>
        </message>
        <message id="kToolInfoSystemId">
            <source>identyfikator systemu</source>
            <extracomment>system identifier</extracomment>
            <translation>identificativo del sistema</translation>
        </message>
        <message id="kToolInfoPort">
            <source>port</source>
            <extracomment>port</extracomment>
            <translation>porta</translation>
        </message>
        <message id="kToolInfoModules">
            <source>moduły</source>
            <extracomment>modules</extracomment>
            <translation>moduli</translation>
        </message>
        <message id="kToolInfoUsers">
            <source>użytkownicy</source>
            <extracomment>users</extracomment>
            <translation>utenti</translation>
        </message>
        <message id="kToolInfoUsersValue">
            <source>%d (przypisań obecnych w modułach: %d)</source>
            <extracomment>%d (assignments present in modules: %d)</extracomment>
            <translation>%d (assegnazioni presenti nei moduli: %d)</translation>
        </message>
        <message id="kToolInfoGroups">
            <source>grupy</source>
            <extracomment>groups</extracomment>
            <translation>gruppi</translation>
        </message>
        <message id="kToolInfoExceptions">
            <source>wyjątki</source>
            <extracomment>exceptions</extracomment>
            <translation>eccezioni</translation>
        </message>
        <message id="kToolInfoExtra">
            <source>nadmiarowe bajty</source>
            <extracomment>surplus bytes</extracomment>
            <translation>byte in eccesso</translation>
        </message>
        <message id="kToolInfoExtraValue">
            <source>%d po ostatnim bloku (nieodczytany)|%d po ostatnim bloku (nieodczytane)|%d po ostatnim bloku (nieodczytanych)</source>
            <extracomment>%d after the last block (not read)|%d after the last block (not read)</extracomment>
            <translation>%d dopo l'ultimo blocco (non letto)|%d dopo l'ultimo blocco (non letti)</translation>
        </message>
        <message id="kToolCaseUser">
            <source>użytkownik %d</source>
            <extracomment>user %d</extracomment>
            <translation>utente %d</translation>
        </message>
        <message id="kToolCaseNewUser">
            <source>użytkownik %d (nowy)</source>
            <extracomment>user %d (new)</extracomment>
            <translation>utente %d (nuovo)</translation>
        </message>
        <message id="kToolCaseSlot">
            <source>w slocie %d</source>
            <extracomment>in slot %d</extracomment>
            <translation>nella posizione %d</translation>
        </message>
        <message id="kToolCaseUnknown">
            <source>nieznany programowi</source>
            <extracomment>unknown to the program</extracomment>
            <translation>sconosciuto al programma</translation>
        </message>
        <message id="kToolCaseDiffers">
            <source>różni się</source>
            <extracomment>differs</extracomment>
            <translation>differisce</translation>
        </message>
        <message id="kToolCaseMissing">
            <source>brak w module</source>
            <extracomment>missing in the module</extracomment>
            <translation>assente nel modulo</translation>
        </message>
        <message id="kToolCaseDuplicate">
            <source>powtórzony</source>
            <extracomment>repeated</extracomment>
            <translation>ripetuto</translation>
        </message>
        <message id="kToolFieldCard">
            <source>karta</source>
            <extracomment>card</extracomment>
            <translation>tessera</translation>
        </message>
        <message id="kToolFieldCode">
            <source>kod</source>
            <extracomment>code</extracomment>
            <translation>codice</translation>
        </message>
        <message id="kToolFieldName">
            <source>nazwa</source>
            <extracomment>name</extracomment>
            <translation>nome</translation>
        </message>
        <message id="kToolFieldIdentifier">
            <source>identyfikator</source>
            <extracomment>identifier</extracomment>
            <translation>identificativo</translation>
        </message>
        <message id="kToolFieldSchedule">
            <source>harmonogram</source>
            <extracomment>schedule</extracomment>
            <translation>programma orario</translation>
        </message>
        <message id="kToolFieldRights">
            <source>uprawnienia</source>
            <extracomment>rights</extracomment>
            <translation>diritti</translation>
        </message>
        <message id="kToolFieldPresence">
            <source>obecność</source>
            <extracomment>presence</extracomment>
            <translation>presenza</translation>
        </message>
        <message id="kToolDecisionTaken">
            <source>przyjęty do programu</source>
            <extracomment>taken into the program</extracomment>
            <translation>riportato nel programma</translation>
        </message>
        <message id="kToolDecisionIdGiven">
            <source>nadano identyfikator</source>
            <extracomment>identifier given</extracomment>
            <translation>identificativo assegnato</translation>
        </message>
        <message id="kToolDecisionPut">
            <source>zapisany do modułu</source>
            <extracomment>written to the module</extracomment>
            <translation>scritto nel modulo</translation>
        </message>
        <message id="kToolDecisionSettled">
            <source>rozstrzygnięty</source>
            <extracomment>settled</extracomment>
            <translation>risolto</translation>
        </message>
        <message id="kToolDecisionFailed">
            <source>nie powiódł się</source>
            <extracomment>failed</extracomment>
            <translation>non riuscito</translation>
        </message>
        <message id="kToolDecisionLeft">
            <source>pozostawiony operatorowi</source>
            <extracomment>left to the operator</extracomment>
            <translation>lasciato all'operatore</translation>
        </message>
        <message id="kToolDecisionProgramKept">
            <source>zapisano dane programu</source>
            <extracomment>the program's data written</extracomment>
            <translation>dati del programma scritti</translation>
        </message>
        <message id="kToolDecisionModuleCode">
            <source>przyjęto kod z modułu</source>
            <extracomment>code taken from the module</extracomment>
            <translation>codice ripreso dal modulo</translation>
        </message>
        <message id="kToolAcceptWords">
            <source>--accept przyjmuje presence, card i code rozdzielone przecinkami</source>
            <extracomment>--accept takes presence, card and code separated by commas</extracomment>
            <translation>--accept accetta presence, card e code separati da virgole</translation>
        </message>
        <message id="kToolKeepWords">
            <source>--keep przyjmuje program albo module</source>
            <extracomment>--keep takes program or module</extracomment>
            <translation>--keep accetta program o module</translation>
        </message>
        <message id="kToolKindWords">
            <source>--kind przyjmuje options, schedules, users albo all</source>
            <extracomment>--kind takes options, schedules, users or all</extracomment>
            <translation>--kind accetta options, schedules, users o all</translation>
        </message>
        <message id="kToolPortClosedWhilePolling">
            <source>port szeregowy %s zamknął się podczas odpytywania modułów</source>
            <extracomment>the serial port %s closed while the modules were polled</extracomment>
            <translation>la porta seriale %s si è chiusa durante l'interrogazione dei moduli</translation>
        </message>
        <message id="kToolModuleResult">
            <source>moduł %d: %s</source>
            <extracomment>module %d: %s</extracomment>
            <translation>modulo %d: %s</translation>
        </message>
        <message id="kToolModuleLine">
            <source>moduł %d: %s</source>
            <extracomment>module %d: %s</extracomment>
            <translation>modulo %d: %s</translation>
        </message>
        <message id="kToolModuleLeftLine">
            <source>moduł %d, pozostaje: %s</source>
            <extracomment>module %d, remains: %s</extracomment>
            <translation>modulo %d, rimane: %s</translation>
        </message>
        <message id="kToolTakenLine">
            <source>moduł %d, przyjęto do pliku: %s</source>
            <extracomment>module %d, taken into the file: %s</extracomment>
            <translation>modulo %d, riportato nel file: %s</translation>
        </message>
        <message id="kToolDiffersLine">
            <source>moduł %d, różni się: %s</source>
            <extracomment>module %d, differs: %s</extracomment>
            <translation>modulo %d, differisce: %s</translation>
        </message>
        <message id="kToolBothSides">
            <source>(program: %s | moduł: %s)</source>
            <extracomment>(program: %s | module: %s)</extracomment>
            <translation>(programma: %s | modulo: %s)</translation>
        </message>
        <message id="kToolConfigOrDb">
            <source>podaj albo --config F.kkd, albo --db F.s3db.</source>
            <extracomment>give either --config F.kkd or --db F.s3db.</extracomment>
            <translation>indicare --config F.kkd oppure --db F.s3db.</translation>
        </message>
        <message id="kToolNoEventDb">
            <source>nie ma bazy zdarzeń %s.</source>
            <extracomment>there is no event database %s.</extracomment>
            <translation>non esiste il database eventi %s.</translation>
        </message>
        <message id="kToolEventDbNotOpened">
            <source>nie można otworzyć bazy zdarzeń %s.</source>
            <extracomment>cannot open the event database %s.</extracomment>
            <translation>impossibile aprire il database eventi %s.</translation>
        </message>
        <message id="kToolNoSavedFilter">
            <source>nie ma zapisanego filtra „%s” w %s.</source>
            <extracomment>there is no saved filter &quot;%s&quot; in %s.</extracomment>
            <translation>non esiste il filtro salvato &quot;%s&quot; in %s.</translation>
        </message>
        <message id="kToolFilterSelectsNothing">
            <source>filtr „%s” nie wybiera żadnego rodzaju zdarzeń.</source>
            <extracomment>the filter &quot;%s&quot; selects no event kind.</extracomment>
            <translation>il filtro &quot;%s&quot; non sceglie alcun tipo di evento.</translation>
        </message>
        <message id="kToolEventsNotRead">
            <source>nie można odczytać zdarzeń z %s.</source>
            <extracomment>cannot read the events from %s.</extracomment>
            <translation>impossibile leggere gli eventi da %s.</translation>
        </message>
        <message id="kToolAfterRange">
            <source>--after przyjmuje numer wiersza (auto_inc) od 0 w górę</source>
            <extracomment>--after takes a row number (auto_inc) from 0 up</extracomment>
            <translation>--after accetta un numero di riga (auto_inc) da 0 in su</translation>
        </message>
        <message id="kToolWritingFailed">
            <source>zapis %s nie powiódł się.</source>
            <extracomment>writing %s failed.</extracomment>
            <translation>la scrittura di %s non è riuscita.</translation>
        </message>
        <message id="kToolEventsWritten">
            <source>Zapisano %d zdarzenie do %s|Zapisano %d zdarzenia do %s|Zapisano %d zdarzeń do %s</source>
            <extracomment>%d event written to %s|%d events written to %s</extracomment>
            <translation>%d evento scritto in %s|%d eventi scritti in %s</translation>
        </message>
        <message id="kToolFiltersNotRead">
            <source>nie można odczytać zapisanych filtrów z %s.</source>
            <extracomment>cannot read the saved filters from %s.</extracomment>
            <translation>impossibile leggere i filtri salvati da %s.</translation>
        </message>
        <message id="kToolFilterAllKinds">
            <source>wszystkie rodzaje zdarzeń</source>
            <extracomment>all event kinds</extracomment>
            <translation>tutti i tipi di eventi</translation>
        </message>
        <message id="kToolFilterNoKind">
            <source>żaden rodzaj zdarzeń</source>
            <extracomment>no event kind</extracomment>
            <translation>nessun tipo di evento</translation>
        </message>
        <message id="kToolFilterAllBut">
            <source>wszystkie rodzaje zdarzeń oprócz: %s</source>
            <extracomment>all event kinds except: %s</extracomment>
            <translation>tutti i tipi di eventi tranne: %s</translation>
        </message>
        <message id="kToolFilterAllModules">
            <source>wszystkie</source>
            <extracomment>all</extracomment>
            <translation>tutti</translation>
        </message>
        <message id="kToolFilterLine">
            <source>zdarzenia: %s; moduły: %s; użytkownicy: %s</source>
            <extracomment>events: %s; modules: %s; users: %s</extracomment>
            <translation>eventi: %s; moduli: %s; utenti: %s</translation>
        </message>
        <message id="kToolDecodeNotUnderstood">
            <source>nie rozumiem „%s” (rekord to 16 cyfr szesnastkowych; --now RRRR-MM-DD)</source>
            <extracomment>cannot understand &quot;%s&quot; (a record is 16 hexadecimal digits; --now YYYY-MM-DD)</extracomment>
            <translation>&quot;%s&quot; non comprensibile (un record è di 16 cifre esadecimali; --now AAAA-MM-GG)</translation>
        </message>
        <message id="kToolDecodeRecord">
            <source>rekord</source>
            <extracomment>record</extracomment>
            <translation>record</translation>
        </message>
        <message id="kToolDecodeFields">
            <source>rodzaj %d (po złożeniu %d), kod roku %d, miesiąc %d, dzień %d, %s, użytkownik %d, szczegół %d (0x%s)</source>
            <extracomment>kind %d (combined %d), year code %d, month %d, day %d, %s, user %d, detail %d (0x%s)</extracomment>
            <translation>tipo %d (combinato %d), codice anno %d, mese %d, giorno %d, %s, utente %d, dettaglio %d (0x%s)</translation>
        </message>
        <message id="kToolDecodeFieldsUser">
            <source>rodzaj %d (po złożeniu %d) z użytkownikiem, kod roku %d, miesiąc %d, dzień %d, %s, użytkownik %d, szczegół %d (0x%s)</source>
            <extracomment>kind %d (combined %d) with a user, year code %d, month %d, day %d, %s, user %d, detail %d (0x%s)</extracomment>
            <translation>tipo %d (combinato %d) con utente, codice anno %d, mese %d, giorno %d, %s, utente %d, dettaglio %d (0x%s)</translation>
        </message>
        <message id="kToolDecodeTime">
            <source>czas</source>
            <extracomment>time</extracomment>
            <translation>ora</translation>
        </message>
        <message id="kToolDecodeOldYear">
            <source>(dawne kodowanie roku)</source>
            <extracomment>(old year coding)</extracomment>
            <translation>(vecchia codifica dell'anno)</translation>
        </message>
        <message id="kToolDecodeInvalidDate">
            <source>błędna data (zapisywana jako 0)</source>
            <extracomment>invalid date (stored as 0)</extracomment>
            <translation>data non valida (salvata come 0)</translation>
        </message>
        <message id="kToolDecodeOrderKey">
            <source>klucz kolejności</source>
            <extracomment>order key</extracomment>
            <translation>chiave d'ordine</translation>
        </message>
        <message id="kToolDecodeOrderKeyValue">
            <source>%d (następny klucz modułu, gdy jest większy od jego ostatniego)</source>
            <extracomment>%d (the module's next key when greater than its last one)</extracomment>
            <translation>%d (la chiave successiva del modulo quando è maggiore della sua ultima)</translation>
        </message>
        <message id="kToolDecodeUser">
            <source>użytkownik</source>
            <extracomment>user</extracomment>
            <translation>utente</translation>
        </message>
        <message id="kToolDecodeDescription">
            <source>opis</source>
            <extracomment>description</extracomment>
            <translation>descrizione</translation>
        </message>
        <message id="kToolDecodeDetails">
            <source>szczegóły</source>
            <extracomment>details</extracomment>
            <translation>dettagli</translation>
        </message>
        <message id="kToolDecodeNotStored">
            <source>nie zapisywany</source>
            <extracomment>not stored</extracomment>
            <translation>non salvato</translation>
        </message>
        <message id="kToolDecodeDropped">
            <source>program pomija rekordy tego rodzaju</source>
            <extracomment>the program drops records of this kind</extracomment>
            <translation>il programma scarta i record di questo tipo</translation>
        </message>
        <message id="kToolSecondsAbove0">
            <source>--seconds przyjmuje liczbę sekund większą od 0</source>
            <extracomment>--seconds takes a number of seconds above 0</extracomment>
            <translation>--seconds accetta un numero di secondi maggiore di 0</translation>
        </message>
        <message id="kToolToRead">
            <source>%d zdarzenie do odczytu|%d zdarzenia do odczytu|%d zdarzeń do odczytu</source>
            <extracomment>%d event to read|%d events to read</extracomment>
            <translation>%d evento da leggere|%d eventi da leggere</translation>
        </message>
        <message id="kToolStored">
            <source>zapisano %d zdarzenie|zapisano %d zdarzenia|zapisano %d zdarzeń</source>
            <extracomment>%d event stored|%d events stored</extracomment>
            <translation>%d evento salvato|%d eventi salvati</translation>
        </message>
        <message id="kToolOverwritten">
            <source>%d nieodczytane zdarzenie nadpisane w pamięci modułu|%d nieodczytane zdarzenia nadpisane w pamięci modułu|%d nieodczytanych zdarzeń nadpisanych w pamięci modułu</source>
            <extracomment>%d unread event overwritten in the module memory|%d unread events overwritten in the module memory</extracomment>
            <translation>%d evento non letto sovrascritto nella memoria del modulo|%d eventi non letti sovrascritti nella memoria del modulo</translation>
        </message>
        <message id="kToolEventStoreFailed">
            <source>baza zdarzeń %s nie może zapisać odczytanych zdarzeń: %s; zdarzenia nie zapisane pozostają w modułach do następnego pobrania.</source>
            <extracomment>the event database %s cannot store the events read: %s; the events not stored stay in the modules until the next download.</extracomment>
            <translation>il database eventi %s non può salvare gli eventi letti: %s; gli eventi non salvati restano nei moduli fino al prossimo scaricamento.</translation>
        </message>
        <message id="kToolCentralOnly">
            <source>--central czyta tylko magazyn centralny: bez --config, --db i --filter</source>
            <extracomment>--central reads only the central store: without --config, --db and --filter</extracomment>
            <translation>--central legge solo l'archivio centrale: senza --config, --db e --filter</translation>
        </message>
        <message id="kToolSiteNeedsCentral">
            <source>--site należy do --central</source>
            <extracomment>--site belongs to --central</extracomment>
            <translation>--site va con --central</translation>
        </message>
        <message id="kToolColSite">
            <source>Obiekt</source>
            <extracomment>Site</extracomment>
            <translation>Sito</translation>
        </message>
        <message id="kToolSumAlarms">
            <source>wypisuje zgłoszone alarmy i stany modułów albo śledzi ich zmiany do Ctrl+C</source>
            <extracomment>prints the reported alarms and states of the modules or follows their changes until Ctrl+C</extracomment>
            <translation>mostra gli allarmi e gli stati segnalati dei moduli o ne segue le modifiche fino a Ctrl+C</translation>
        </message>
        <message id="kToolSumCentral">
            <source>init: tworzy schemat i role centralnego magazynu zdarzeń (jako rola właściciela; ponowne wywołanie niczego nie zmienia)</source>
            <extracomment>init: creates the schema and roles of the central event store (as the owner role; a repeated call changes nothing)</extracomment>
            <translation>init: crea lo schema e i ruoli dell'archivio centrale degli eventi (come ruolo proprietario; una nuova chiamata non modifica nulla)</translation>
        </message>
        <message id="kToolReadToEnd">
            <source>odczytano do końca</source>
            <extracomment>read to the end</extracomment>
            <translation>letto fino alla fine</translation>
        </message>
        <message id="kToolNotReadToEnd">
            <source>nie odczytano do końca (%s), zostało %d zdarzenie do odczytu|nie odczytano do końca (%s), zostały %d zdarzenia do odczytu|nie odczytano do końca (%s), zostało %d zdarzeń do odczytu</source>
            <extracomment>not read to the end (%s), %d event left to read|not read to the end (%s), %d events left to read</extracomment>
            <translation>non letto fino alla fine (%s), resta %d evento da leggere|non letto fino alla fine (%s), restano %d eventi da leggere</translation>
        </message>
        <message id="kToolDlNoAnswer">
            <source>moduł nie odpowiada</source>
            <extracomment>the module does not answer</extracomment>
            <translation>il modulo non risponde</translation>
        </message>
        <message id="kToolDlFirmwareTooOld">
            <source>za stare oprogramowanie modułu</source>
            <extracomment>module firmware too old</extracomment>
            <translation>firmware del modulo troppo vecchio</translation>
        </message>
        <message id="kToolDlNotRegistered">
            <source>moduł nie jest zarejestrowany w tym systemie</source>
            <extracomment>the module is not registered in this system</extracomment>
            <translation>il modulo non è registrato in questo sistema</translation>
        </message>
        <message id="kToolDlNotStored">
            <source>odczytanych zdarzeń nie zapisano</source>
            <extracomment>the events read were not stored</extracomment>
            <translation>gli eventi letti non sono stati salvati</translation>
        </message>
        <message id="kToolDlInterrupted">
            <source>przerwano</source>
            <extracomment>interrupted</extracomment>
            <translation>interrotto</translation>
        </message>
        <message id="kToolDlTimeLimit">
            <source>minął czas</source>
            <extracomment>time is up</extracomment>
            <translation>tempo scaduto</translation>
        </message>
        <message id="kToolDlPortClosed">
            <source>port się zamknął</source>
            <extracomment>the port closed</extracomment>
            <translation>la porta si è chiusa</translation>
        </message>
        <message id="kToolDlNotRead">
            <source>nie odczytano</source>
            <extracomment>not read</extracomment>
            <translation>non letto</translation>
        </message>
        <message id="kToolIdRange">
            <source>--id przyjmuje identyfikator użytkownika 1..65534</source>
            <extracomment>--id takes a user identifier 1..65534</extracomment>
            <translation>--id accetta un identificativo utente 1..65534</translation>
        </message>
        <message id="kToolEncodingWords">
            <source>--encoding przyjmuje utf-8 albo cp1250</source>
            <extracomment>--encoding takes utf-8 or cp1250</extracomment>
            <translation>--encoding accetta utf-8 o cp1250</translation>
        </message>
        <message id="kToolRemoveNeedsId">
            <source>remove wymaga --id N</source>
            <extracomment>remove needs --id N</extracomment>
            <translation>remove richiede --id N</translation>
        </message>
        <message id="kToolImportNeedsCsv">
            <source>import wymaga pliku CSV</source>
            <extracomment>import needs a CSV file</extracomment>
            <translation>import richiede un file CSV</translation>
        </message>
        <message id="kToolUserLedger">
            <source>nr ewidencyjny %s</source>
            <extracomment>ledger no. %s</extracomment>
            <translation>n. contabile %s</translation>
        </message>
        <message id="kToolUserCard">
            <source>karta %s</source>
            <extracomment>card %s</extracomment>
            <translation>tessera %s</translation>
        </message>
        <message id="kToolUserCode">
            <source>kod: %s</source>
            <extracomment>code: %s</extracomment>
            <translation>codice: %s</translation>
        </message>
        <message id="kToolUserGroup">
            <source>grupa %d</source>
            <extracomment>group %d</extracomment>
            <translation>gruppo %d</translation>
        </message>
        <message id="kToolUserModuleGivenId">
            <source>identyfikator nadany w module %d</source>
            <extracomment>identifier given in module %d</extracomment>
            <translation>identificativo assegnato nel modulo %d</translation>
        </message>
        <message id="kToolUserDeleted">
            <source>(usunięty, zostanie wycofany z modułów przy zapisie)</source>
            <extracomment>(deleted, will be withdrawn from the modules at the next write)</extracomment>
            <translation>(eliminato, sarà ritirato dai moduli alla prossima scrittura)</translation>
        </message>
        <message id="kToolUserModuleLine">
            <source>moduł %d: %s, stan %s, slot %d, harmonogram %s, uprawnienia %s, limit %s</source>
            <extracomment>module %d: %s, state %s, slot %d, schedule %s, rights %s, limit %s</extracomment>
            <translation>modulo %d: %s, stato %s, posizione %d, programma %s, diritti %s, limite %s</translation>
        </message>
        <message id="kToolUserPresent">
            <source>obecny</source>
            <extracomment>present</extracomment>
            <translation>presente</translation>
        </message>
        <message id="kToolUserAbsent">
            <source>nieobecny</source>
            <extracomment>absent</extracomment>
            <translation>assente</translation>
        </message>
        <message id="kToolUserMustChangeCode">
            <source>(musi zmienić kod)</source>
            <extracomment>(must change the code)</extracomment>
            <translation>(deve cambiare il codice)</translation>
        </message>
        <message id="kToolCodeShown">
            <source>ustawiony w programie</source>
            <extracomment>set in the program</extracomment>
            <translation>impostato nel programma</translation>
        </message>
        <message id="kToolCodeCollision">
            <source>taki sam jak u innego użytkownika</source>
            <extracomment>the same as another user's</extracomment>
            <translation>uguale a quello di un altro utente</translation>
        </message>
        <message id="kToolCodeFromModule">
            <source>nadany w module (program go nie zna)</source>
            <extracomment>given in the module (the program does not know it)</extracomment>
            <translation>assegnato nel modulo (il programma non lo conosce)</translation>
        </message>
        <message id="kToolCodeOther">
            <source>stan %d</source>
            <extracomment>state %d</extracomment>
            <translation>stato %d</translation>
        </message>
        <message id="kToolScheduleAlways">
            <source>dostęp</source>
            <extracomment>access</extracomment>
            <translation>accesso</translation>
        </message>
        <message id="kToolScheduleNever">
            <source>brak dostępu</source>
            <extracomment>no access</extracomment>
            <translation>nessun accesso</translation>
        </message>
        <message id="kToolScheduleWeekly">
            <source>tygodniowy %d</source>
            <extracomment>weekly %d</extracomment>
            <translation>settimanale %d</translation>
        </message>
        <message id="kToolSchDailyHeader">
            <source>harmonogramy dzienne (%s):</source>
            <extracomment>daily schedules (%s):</extracomment>
            <translation>programmi giornalieri (%s):</translation>
        </message>
        <message id="kToolSchWeeklyHeader">
            <source>harmonogramy tygodniowe (%s):</source>
            <extracomment>weekly schedules (%s):</extracomment>
            <translation>programmi settimanali (%s):</translation>
        </message>
        <message id="kToolSchExceptionsHeader">
            <source>wyjątki (w kolejności priorytetu):</source>
            <extracomment>exceptions (in order of priority):</extracomment>
            <translation>eccezioni (in ordine di priorità):</translation>
        </message>
        <message id="kToolSchEveryYear">
            <source>(co roku)</source>
            <extracomment>(every year)</extracomment>
            <translation>(ogni anno)</translation>
        </message>
        <message id="kToolSchNoChange">
            <source>bez zmian</source>
            <extracomment>no change</extracomment>
            <translation>nessuna modifica</translation>
        </message>
        <message id="kToolSchExcDailyHeader">
            <source>wyjątkowe harmonogramy dzienne:</source>
            <extracomment>exceptional daily schedules:</extracomment>
            <translation>programmi giornalieri eccezionali:</translation>
        </message>
        <message id="kToolSchGiveYes">
            <source>(podaj --yes, aby usunąć)</source>
            <extracomment>(give --yes to remove)</extracomment>
            <translation>(indicare --yes per eliminare)</translation>
        </message>
        <message id="kToolSchWrongArgs">
            <source>złe argumenty operacji %s</source>
            <extracomment>wrong arguments of the operation %s</extracomment>
            <translation>argomenti errati dell'operazione %s</translation>
        </message>
        <message id="kToolSchUnknownOp">
            <source>nieznana operacja „%s”</source>
            <extracomment>unknown operation &quot;%s&quot;</extracomment>
            <translation>operazione sconosciuta &quot;%s&quot;</translation>
        </message>
        <message id="kToolSchNoOp">
            <source>nie podano operacji</source>
            <extracomment>no operation given</extracomment>
            <translation>nessuna operazione indicata</translation>
        </message>
        <message id="kToolSchDailyAdded">
            <source>dodano harmonogram dzienny %d</source>
            <extracomment>daily schedule %d added</extracomment>
            <translation>programma giornaliero %d aggiunto</translation>
        </message>
        <message id="kToolSchDailyRemoved">
            <source>usunięto harmonogram dzienny %d</source>
            <extracomment>daily schedule %d removed</extracomment>
            <translation>programma giornaliero %d eliminato</translation>
        </message>
        <message id="kToolSchDailyRenamed">
            <source>zmieniono nazwę harmonogramu dziennego %d</source>
            <extracomment>daily schedule %d renamed</extracomment>
            <translation>programma giornaliero %d rinominato</translation>
        </message>
        <message id="kToolSchFrameAdded">
            <source>dodano ramkę %d harmonogramu dziennego %d</source>
            <extracomment>frame %d of daily schedule %d added</extracomment>
            <translation>fascia %d del programma giornaliero %d aggiunta</translation>
        </message>
        <message id="kToolSchFrameSet">
            <source>ustawiono ramkę %d harmonogramu dziennego %d</source>
            <extracomment>frame %d of daily schedule %d set</extracomment>
            <translation>fascia %d del programma giornaliero %d impostata</translation>
        </message>
        <message id="kToolSchFrameRemoved">
            <source>usunięto ramkę %d harmonogramu dziennego %d</source>
            <extracomment>frame %d of daily schedule %d removed</extracomment>
            <translation>fascia %d del programma giornaliero %d eliminata</translation>
        </message>
        <message id="kToolSchWeeklyAdded">
            <source>dodano harmonogram tygodniowy %d</source>
            <extracomment>weekly schedule %d added</extracomment>
            <translation>programma settimanale %d aggiunto</translation>
        </message>
        <message id="kToolSchWeeklyRemoved">
            <source>usunięto harmonogram tygodniowy %d</source>
            <extracomment>weekly schedule %d removed</extracomment>
            <translation>programma settimanale %d eliminato</translation>
        </message>
        <message id="kToolSchWeeklyRenamed">
            <source>zmieniono nazwę harmonogramu tygodniowego %d</source>
            <extracomment>weekly schedule %d renamed</extracomment>
            <translation>programma settimanale %d rinominato</translation>
        </message>
        <message id="kToolSchWeeklySet">
            <source>ustawiono harmonogram tygodniowy %d</source>
            <extracomment>weekly schedule %d set</extracomment>
            <translation>programma settimanale %d impostato</translation>
        </message>
        <message id="kToolSchExceptionAdded">
            <source>dodano wyjątek %d</source>
            <extracomment>exception %d added</extracomment>
            <translation>eccezione %d aggiunta</translation>
        </message>
        <message id="kToolSchExceptionChanged">
            <source>zmieniono wyjątek %d</source>
            <extracomment>exception %d changed</extracomment>
            <translation>eccezione %d modificata</translation>
        </message>
        <message id="kToolSchExceptionRemoved">
            <source>usunięto wyjątek %d</source>
            <extracomment>exception %d removed</extracomment>
            <translation>eccezione %d eliminata</translation>
        </message>
        <message id="kToolSchExceptionMoved">
            <source>przeniesiono wyjątek %d na pozycję %d</source>
            <extracomment>exception %d moved to position %d</extracomment>
            <translation>eccezione %d spostata alla posizione %d</translation>
        </message>
        <message id="kToolSchExceptionValueSet">
            <source>ustawiono wartość harmonogramu tygodniowego %d w wyjątku %d</source>
            <extracomment>value of weekly schedule %d set in exception %d</extracomment>
            <translation>valore del programma settimanale %d impostato nell'eccezione %d</translation>
        </message>
        <message id="kToolSchExcDailyAdded">
            <source>dodano wyjątkowy harmonogram dzienny %d</source>
            <extracomment>exceptional daily schedule %d added</extracomment>
            <translation>programma giornaliero eccezionale %d aggiunto</translation>
        </message>
        <message id="kToolSchExcDailyRemoved">
            <source>usunięto wyjątkowy harmonogram dzienny %d</source>
            <extracomment>exceptional daily schedule %d removed</extracomment>
            <translation>programma giornaliero eccezionale %d eliminato</translation>
        </message>
        <message id="kToolSchExcDailyRenamed">
            <source>zmieniono nazwę wyjątkowego harmonogramu dziennego %d</source>
            <extracomment>exceptional daily schedule %d renamed</extracomment>
            <translation>programma giornaliero eccezionale %d rinominato</translation>
        </message>
        <message id="kToolSchExcFrameAdded">
            <source>dodano ramkę %d wyjątkowego harmonogramu dziennego %d</source>
            <extracomment>frame %d of exceptional daily schedule %d added</extracomment>
            <translation>fascia %d del programma giornaliero eccezionale %d aggiunta</translation>
        </message>
        <message id="kToolSchExcFrameSet">
            <source>ustawiono ramkę %d wyjątkowego harmonogramu dziennego %d</source>
            <extracomment>frame %d of exceptional daily schedule %d set</extracomment>
            <translation>fascia %d del programma giornaliero eccezionale %d impostata</translation>
        </message>
        <message id="kToolSchExcFrameRemoved">
            <source>usunięto ramkę %d wyjątkowego harmonogramu dziennego %d</source>
            <extracomment>frame %d of exceptional daily schedule %d removed</extracomment>
            <translation>fascia %d del programma giornaliero eccezionale %d eliminata</translation>
        </message>
        <message id="kToolSchUserAssigned">
            <source>przypisano harmonogram użytkownikowi %d</source>
            <extracomment>schedule assigned to user %d</extracomment>
            <translation>programma assegnato all'utente %d</translation>
        </message>
        <message id="kToolSchGroupAssigned">
            <source>przypisano harmonogram grupie %d</source>
            <extracomment>schedule assigned to group %d</extracomment>
            <translation>programma assegnato al gruppo %d</translation>
        </message>
        <message id="kToolExpNobody">
            <source>nikt nie przejdzie</source>
            <extracomment>nobody passes</extracomment>
            <translation>nessuno passa</translation>
        </message>
        <message id="kToolExpVerdict">
            <source>werdykt</source>
            <extracomment>verdict</extracomment>
            <translation>verdetto</translation>
        </message>
        <message id="kToolRuleModule">
            <source>moduł</source>
            <extracomment>module</extracomment>
            <translation>modulo</translation>
        </message>
        <message id="kToolRuleUser">
            <source>użytkownik</source>
            <extracomment>user</extracomment>
            <translation>utente</translation>
        </message>
        <message id="kToolRuleDoor">
            <source>przejście</source>
            <extracomment>passage</extracomment>
            <translation>varco</translation>
        </message>
        <message id="kToolRuleRecord">
            <source>rekord</source>
            <extracomment>record</extracomment>
            <translation>record</translation>
        </message>
        <message id="kToolRuleState">
            <source>stan</source>
            <extracomment>state</extracomment>
            <translation>stato</translation>
        </message>
        <message id="kToolRuleGroup">
            <source>grupa</source>
            <extracomment>group</extracomment>
            <translation>gruppo</translation>
        </message>
        <message id="kToolRuleLimit">
            <source>limit</source>
            <extracomment>limit</extracomment>
            <translation>limite</translation>
        </message>
        <message id="kToolRuleWeekly">
            <source>harmonogram tygodniowy</source>
            <extracomment>weekly schedule</extracomment>
            <translation>programma settimanale</translation>
        </message>
        <message id="kToolRuleException">
            <source>wyjątek</source>
            <extracomment>exception</extracomment>
            <translation>eccezione</translation>
        </message>
        <message id="kToolRuleDay">
            <source>dzień</source>
            <extracomment>day</extracomment>
            <translation>giorno</translation>
        </message>
        <message id="kToolRuleFrame">
            <source>ramka</source>
            <extracomment>frame</extracomment>
            <translation>fascia</translation>
        </message>
        <message id="kToolReportOneFormat">
            <source>podaj jedną z opcji --pdf, --csv, --slk i --xlsx.</source>
            <extracomment>give one of the options --pdf, --csv, --slk and --xlsx.</extracomment>
            <translation>indicare una delle opzioni --pdf, --csv, --slk e --xlsx.</translation>
        </message>
        <message id="kToolReportCannotWrite">
            <source>nie można zapisać %s (%s).</source>
            <extracomment>cannot write %s (%s).</extracomment>
            <translation>impossibile scrivere %s (%s).</translation>
        </message>
        <message id="kToolReportNothing">
            <source>brak zdarzeń do raportu: nie zapisano pliku</source>
            <extracomment>no events for the report: no file written</extracomment>
            <translation>nessun evento per il rapporto: nessun file scritto</translation>
        </message>
        <message id="kToolReportRows">
            <source>%d zdarzenie|%d zdarzenia|%d zdarzeń</source>
            <extracomment>%d event|%d events</extracomment>
            <translation>%d evento|%d eventi</translation>
        </message>
        <message id="kToolReportPages">
            <source>na %d stronie|na %d stronach|na %d stronach</source>
            <extracomment>on %d page|on %d pages</extracomment>
            <translation>su %d pagina|su %d pagine</translation>
        </message>
        <message id="kToolArchiveNeedsConfig">
            <source>podaj --config F.kkd (archiwizacja działa według jej ustawień).</source>
            <extracomment>give --config F.kkd (the archive follows its settings).</extracomment>
            <translation>indicare --config F.kkd (l'archiviazione segue le sue impostazioni).</translation>
        </message>
        <message id="kToolArchiveBusy">
            <source>zdarzenia z %s archiwizuje teraz %s.</source>
            <extracomment>the events of %s are being archived by %s now.</extracomment>
            <translation>gli eventi di %s sono in fase di archiviazione da parte di %s.</translation>
        </message>
        <message id="kToolAnotherProgram">
            <source>inny program</source>
            <extracomment>another program</extracomment>
            <translation>un altro programma</translation>
        </message>
        <message id="kToolProgramProcess">
            <source>%s (proces %d)</source>
            <extracomment>%s (process %d)</extracomment>
            <translation>%s (processo %d)</translation>
        </message>
        <message id="kToolArchiveFailed">
            <source>archiwizacja do %s nie powiodła się (%s); nie pozostawiono pliku, a następna archiwizacja zacznie od tego samego zdarzenia.</source>
            <extracomment>archiving to %s failed (%s); no file was left, and the next archive starts from the same event.</extracomment>
            <translation>l'archiviazione in %s non è riuscita (%s); nessun file è stato lasciato e la prossima archiviazione ripartirà dallo stesso evento.</translation>
        </message>
        <message id="kToolArchiveNothing">
            <source>brak nowych zdarzeń: nie zapisano pliku</source>
            <extracomment>no new events: no file written</extracomment>
            <translation>nessun nuovo evento: nessun file scritto</translation>
        </message>
        <message id="kToolArchiveRows">
            <source>zarchiwizowano %d zdarzenie|zarchiwizowano %d zdarzenia|zarchiwizowano %d zdarzeń</source>
            <extracomment>%d event archived|%d events archived</extracomment>
            <translation>%d evento archiviato|%d eventi archiviati</translation>
        </message>
        <message id="kToolSaveReadOnly">
            <source>Nie można zapisać %s: plik jest tylko do odczytu, więc pozostawiono go bez zmian.</source>
            <extracomment>Cannot save %s: the file is read-only, so it was left unchanged.</extracomment>
            <translation>Impossibile salvare %s: il file è di sola lettura, quindi è stato lasciato invariato.</translation>
        </message>
        <message id="kToolNoBackup">
            <source>uwaga: nie udało się zrobić kopii zapasowej %s w %s (%s).</source>
            <extracomment>note: could not make a backup of %s in %s (%s).</extracomment>
            <translation>nota: impossibile fare una copia di sicurezza di %s in %s (%s).</translation>
        </message>
        <message id="kToolEventDbLocked">
            <source>baza zdarzeń %s jest zablokowana przez %s.</source>
            <extracomment>the event database %s is locked by %s.</extracomment>
            <translation>il database eventi %s è bloccato da %s.</translation>
        </message>
        <message id="kToolOutputIsReadInput">
            <source>Nie można zapisać %s: to plik, który to polecenie czyta, więc pozostawiono go bez zmian.</source>
            <extracomment>Cannot save %s: it is the file this command reads, so it was left unchanged.</extracomment>
            <translation>Impossibile salvare %s: è il file che questo comando legge, quindi è stato lasciato invariato.</translation>
        </message>
        <message id="kToolOutputLoop">
            <source>Nie można zapisać %s: nie da się dojść do pliku (pętla dowiązań symbolicznych).</source>
            <extracomment>Cannot save %s: the file cannot be reached (a loop of symbolic links).</extracomment>
            <translation>Impossibile salvare %s: il file non è raggiungibile (ciclo di collegamenti simbolici).</translation>
        </message>
        <message id="kToolStNoModuleAnswered">
            <source>żaden moduł nie odpowiedział</source>
            <extracomment>no module answered</extracomment>
            <translation>nessun modulo ha risposto</translation>
        </message>
        <message id="kToolCentralPassword">
            <source>tekst połączenia zawiera hasło; trzymaj je w ~/.pgpass albo użyj certyfikatu klienta.</source>
            <extracomment>the connection text holds a password; keep it in ~/.pgpass or use a client certificate.</extracomment>
            <translation>il testo di connessione contiene una password; conservarla in ~/.pgpass o usare un certificato client.</translation>
        </message>
        <message id="kToolCentralNoConnect">
            <source>nie można połączyć się z magazynem centralnym: %s</source>
            <extracomment>cannot connect to the central store: %s</extracomment>
            <translation>impossibile connettersi all'archivio centrale: %s</translation>
        </message>
        <message id="kToolCentralNeeded">
            <source>podaj magazyn centralny: --central C.</source>
            <extracomment>give the central store with --central C.</extracomment>
            <translation>indicare l'archivio centrale con --central C.</translation>
        </message>
        <message id="kToolCentralCreated">
            <source>utworzono magazyn centralny w wersji %s z rolami vorta_site i vorta_report</source>
            <extracomment>the central store created, version %s, with the roles vorta_site and vorta_report</extracomment>
            <translation>archivio centrale creato, versione %s, con i ruoli vorta_site e vorta_report</translation>
        </message>
        <message id="kToolCentralPresent">
            <source>magazyn centralny w wersji %s już istnieje (role vorta_site i vorta_report)</source>
            <extracomment>the central store of version %s is present already (roles vorta_site and vorta_report)</extracomment>
            <translation>l'archivio centrale della versione %s esiste già (ruoli vorta_site e vorta_report)</translation>
        </message>
        <message id="kToolCentralOtherVersion">
            <source>magazyn centralny ma wersję %s, a ten program tworzy wersję %s; niczego nie zmieniono.</source>
            <extracomment>the central store holds version %s and this program creates version %s; nothing was changed.</extracomment>
            <translation>l'archivio centrale è alla versione %s e questo programma crea la versione %s; nulla è stato modificato.</translation>
        </message>
        <message id="kToolPushBatchRange">
            <source>--batch przyjmuje liczbę wierszy 1..100000</source>
            <extracomment>--batch takes a number of rows 1..100000</extracomment>
            <translation>--batch accetta un numero di righe 1..100000</translation>
        </message>
        <message id="kToolPushRetryRange">
            <source>--retry-for przyjmuje liczbę sekund 0..604800</source>
            <extracomment>--retry-for takes a number of seconds 0..604800</extracomment>
            <translation>--retry-for accetta un numero di secondi 0..604800</translation>
        </message>
        <message id="kToolPushLine">
            <source>obiekt %s, źródło %s: wysłane: %d, wstawione: %d, powtórzone: %d, naprawione: %d, znacznik: %d z najnowszego %d</source>
            <extracomment>site %s, source %s: sent: %d, inserted: %d, repeated: %d, repaired: %d, mark: %d of the newest %d</extracomment>
            <translation>sito %s, sorgente %s: inviate: %d, inserite: %d, ripetute: %d, riparate: %d, segno: %d della più recente %d</translation>
        </message>
        <message id="kToolPushDiverged">
            <source>%s; wyślij ją jako nowe źródło z --new-source (jej zdarzenia programu zostaną wysłane ponownie).</source>
            <extracomment>%s; push it as a new source with --new-source (its program events will be sent again).</extracomment>
            <translation>%s; inviarla come nuova sorgente con --new-source (i suoi eventi del programma saranno inviati di nuovo).</translation>
        </message>
        <message id="kToolPushInterrupted">
            <source>przerwano; wysyłaną partię wycofano.</source>
            <extracomment>interrupted; the batch in progress was rolled back.</extracomment>
            <translation>interrotto; il lotto in corso è stato annullato.</translation>
        </message>
        <message id="kToolPushLocalFailed">
            <source>nie można odczytać ani zapisać bazy zdarzeń %s.</source>
            <extracomment>the event database %s cannot be read or written.</extracomment>
            <translation>impossibile leggere o scrivere il database eventi %s.</translation>
        </message>
        <message id="kToolAlarmsSecondsRange">
            <source>--seconds przyjmuje 0..86400</source>
            <extracomment>--seconds takes 0..86400</extracomment>
            <translation>--seconds accetta 0..86400</translation>
        </message>
        <message id="kToolAlarmsPortLost">
            <source>port %s zniknął w trakcie działania</source>
            <extracomment>the port %s was lost during the run</extracomment>
            <translation>la porta %s è stata persa durante l'esecuzione</translation>
        </message>
        <message id="kToolAlarmsModule">
            <source>moduł %d %s</source>
            <extracomment>module %d %s</extracomment>
            <translation>modulo %d %s</translation>
        </message>
        <message id="kToolAlarmsEntry">
            <source>wiersz %d %s: stan %d, %s, %s</source>
            <extracomment>row %d %s: state %d, %s, %s</extracomment>
            <translation>riga %d %s: stato %d, %s, %s</translation>
        </message>
        <message id="kToolAlarmsActive">
            <source>aktywny</source>
            <extracomment>active</extracomment>
            <translation>attivo</translation>
        </message>
        <message id="kToolAlarmsInactive">
            <source>nieaktywny</source>
            <extracomment>inactive</extracomment>
            <translation>inattivo</translation>
        </message>
        <message id="kToolAlarmsKindState">
            <source>stan</source>
            <extracomment>state</extracomment>
            <translation>stato</translation>
        </message>
        <message id="kToolAlarmsKindAlarm">
            <source>alarm</source>
            <extracomment>alarm</extracomment>
            <translation>allarme</translation>
        </message>
        <message id="kToolAlarmsKindNone">
            <source>brak</source>
            <extracomment>none</extracomment>
            <translation>nessuno</translation>
        </message>
        <message id="kToolAlarmsSounds">
            <source>z dźwiękiem</source>
            <extracomment>with sound</extracomment>
            <translation>con suono</translation>
        </message>
        <message id="kToolOnOffWords">
            <source>%s przyjmuje on albo off</source>
            <extracomment>%s takes on or off</extracomment>
            <translation>%s accetta on o off</translation>
        </message>
        <message id="kToolNotWritten">
            <source>nie zapisano</source>
            <extracomment>not written</extracomment>
            <translation>non scritto</translation>
        </message>
        <message id="kSimUsage">
            <source>użycie: vorta-sim [opcje]
  --module SPEC       moduł: ADDR[,serial=8HEX][,fw=vM.mm][,date=YYYYMMDD][,model=C2|C2W|C2-P|C2W-P]
                      [,sysid=ID][,factory][,badcomp][,events=N][,evseed=N][,edit]   (można powtarzać; domyślnie: 1)
  --modules FILE      jedna SPEC w wierszu (# zaczyna komentarz)
  --pace              nie szybciej niż łącze szeregowe (3840 bajtów/s przy 38400 bodów)
  --baud N            prędkość dla --pace (domyślnie 38400)
  --drop P --corrupt P --noise N --fragment --delay MS --seed N   błędy w odpowiedziach
                      (P 0..100 procent, N 0..64 bajtów, MS 0..60000, seed 0..4294967295)
  --control PATH      gniazdo sterujące (domyślnie w $XDG_RUNTIME_DIR albo /tmp: vorta-sim-PID.sock)
  --no-alias          bez dowiązania COMn w folderze portów
  --send PATH LINE    wysyła jeden wiersz sterujący do działającego symulatora i wypisuje odpowiedź
wiersze sterujące to m.in.: list, card A R HEX10, pass A R HEX10, poke A PAGE RECORD HEX16,
  user A I [clear | id=N card=HEX10 [ibutton] code=DIGITS schedule=N rights=0xHH name=TEXT]
  (zmiana na klawiaturze modułu), converter reader on|off, userops A [clear] (odebrane operacje
  na użytkownikach: operacja:identyfikator) (zobacz docs/PROTOCOL.md)</source>
            <extracomment>usage: vorta-sim [options]
  --module SPEC       module: ADDR[,serial=8HEX][,fw=vM.mm][,date=YYYYMMDD][,model=C2|C2W|C2-P|C2W-P]
                      [,sysid=ID][,factory][,badcomp][,events=N][,evseed=N][,edit]   (may be repeated; default: 1)
  --modules FILE      one SPEC a line (# starts a comment)
  --pace              no faster than the serial line (3840 bytes/s at 38400 baud)
  --baud N            speed for --pace (default 38400)
  --drop P --corrupt P --noise N --fragment --delay MS --seed N   faults in the answers
                      (P 0..100 per cent, N 0..64 bytes, MS 0..60000, seed 0..4294967295)
  --control PATH      control socket (default in $XDG_RUNTIME_DIR or /tmp: vorta-sim-PID.sock)
  --no-alias          no COMn link in the ports folder
  --send PATH LINE    sends one control line to a running simulator and prints the answer
control lines include: list, card A R HEX10, pass A R HEX10, poke A PAGE RECORD HEX16,
  user A I [clear | id=N card=HEX10 [ibutton] code=DIGITS schedule=N rights=0xHH name=TEXT]
  (a change on the module's keypad), converter reader on|off, userops A [clear] (user operations
  received: operation:identifier) (see docs/PROTOCOL.md)</extracomment>
            <translation>uso: vorta-sim [opzioni]
  --module SPEC       modulo: ADDR[,serial=8HEX][,fw=vM.mm][,date=YYYYMMDD][,model=C2|C2W|C2-P|C2W-P]
                      [,sysid=ID][,factory][,badcomp][,events=N][,evseed=N][,edit]   (ripetibile; predefinito: 1)
  --modules FILE      una SPEC per riga (# inizia un commento)
  --pace              non più veloce della linea seriale (3840 byte/s a 38400 baud)
  --baud N            velocità per --pace (predefinita 38400)
  --drop P --corrupt P --noise N --fragment --delay MS --seed N   difetti nelle risposte
                      (P 0..100 per cento, N 0..64 byte, MS 0..60000, seed 0..4294967295)
  --control PATH      socket di controllo (predefinito in $XDG_RUNTIME_DIR o /tmp: vorta-sim-PID.sock)
  --no-alias          nessun collegamento COMn nella cartella delle porte
  --send PATH LINE    invia una riga di controllo a un simulatore in esecuzione e mostra la risposta
le righe di controllo includono: list, card A R HEX10, pass A R HEX10, poke A PAGE RECORD HEX16,
  user A I [clear | id=N card=HEX10 [ibutton] code=DIGITS schedule=N rights=0xHH name=TEXT]
  (una modifica sulla tastiera del modulo), converter reader on|off, userops A [clear] (operazioni
  ricevute sugli utenti: operazione:identificativo) (vedere docs/PROTOCOL.md)</translation>
        </message>
        <message id="kSimCannotRead">
            <source>nie można odczytać %s</source>
            <extracomment>cannot read %s</extracomment>
            <translation>impossibile leggere %s</translation>
        </message>
        <message id="kSimBaudRange">
            <source>--baud przyjmuje prędkość 50..4000000</source>
            <extracomment>--baud takes a speed 50..4000000</extracomment>
            <translation>--baud accetta una velocità 50..4000000</translation>
        </message>
        <message id="kSimNeedsValue">
            <source>%s wymaga wartości</source>
            <extracomment>%s needs a value</extracomment>
            <translation>%s richiede un valore</translation>
        </message>
        <message id="kSimBadArgument">
            <source>nieznana albo niepełna opcja „%s”</source>
            <extracomment>unknown or incomplete option &quot;%s&quot;</extracomment>
            <translation>opzione sconosciuta o incompleta &quot;%s&quot;</translation>
        </message>
        <message id="kSimModuleTwice">
            <source>moduł %d podano dwa razy</source>
            <extracomment>module %d is given twice</extracomment>
            <translation>il modulo %d è indicato due volte</translation>
        </message>
        <message id="kSimFragmentWords">
            <source>fragment przyjmuje on albo off, a nie „%s”</source>
            <extracomment>fragment takes on or off, not &quot;%s&quot;</extracomment>
            <translation>fragment accetta on o off, non &quot;%s&quot;</translation>
        </message>
        <message id="kSimFaultRange">
            <source>%s przyjmuje %s 0..%s, a nie „%s”</source>
            <extracomment>%s takes %s 0..%s, not &quot;%s&quot;</extracomment>
            <translation>%s accetta %s 0..%s, non &quot;%s&quot;</translation>
        </message>
        <message id="kSimNoFault">
            <source>nie ma błędu „%s” (drop, corrupt, noise, fragment, delay, seed)</source>
            <extracomment>no fault &quot;%s&quot; (drop, corrupt, noise, fragment, delay, seed)</extracomment>
            <translation>nessun difetto &quot;%s&quot; (drop, corrupt, noise, fragment, delay, seed)</translation>
        </message>
        <message id="kSimPercentage">
            <source>procent</source>
            <extracomment>a percentage</extracomment>
            <translation>una percentuale</translation>
        </message>
        <message id="kSimByteCount">
            <source>liczbę bajtów</source>
            <extracomment>a byte count</extracomment>
            <translation>un numero di byte</translation>
        </message>
        <message id="kSimMilliseconds">
            <source>milisekundy</source>
            <extracomment>milliseconds</extracomment>
            <translation>millisecondi</translation>
        </message>
        <message id="kSimNumber">
            <source>liczbę</source>
            <extracomment>a number</extracomment>
            <translation>un numero</translation>
        </message>
        <message id="kSimNoPty">
            <source>nie można otworzyć pseudoterminala</source>
            <extracomment>cannot open a pseudo-terminal</extracomment>
            <translation>impossibile aprire uno pseudo-terminale</translation>
        </message>
        <message id="kSimPtyName">
            <source>nie można ustalić nazwy pseudoterminala</source>
            <extracomment>cannot name the pseudo-terminal</extracomment>
            <translation>impossibile ottenere il nome dello pseudo-terminale</translation>
        </message>
        <message id="kSimCannotOpen">
            <source>nie można otworzyć %s</source>
            <extracomment>cannot open %s</extracomment>
            <translation>impossibile aprire %s</translation>
        </message>
        <message id="kSimNoPipe">
            <source>nie można utworzyć potoku</source>
            <extracomment>cannot create a pipe</extracomment>
            <translation>impossibile creare una pipe</translation>
        </message>
        <message id="kSimSocketPathLong">
            <source>ścieżka gniazda sterującego jest za długa</source>
            <extracomment>the control socket path is too long</extracomment>
            <translation>il percorso del socket di controllo è troppo lungo</translation>
        </message>
        <message id="kSimCannotListen">
            <source>nie można nasłuchiwać na %s</source>
            <extracomment>cannot listen on %s</extracomment>
            <translation>impossibile restare in ascolto su %s</translation>
        </message>
        <message id="kSimBadAddress">
            <source>zły adres modułu „%s” (1..255)</source>
            <extracomment>bad module address &quot;%s&quot; (1..255)</extracomment>
            <translation>indirizzo del modulo non valido &quot;%s&quot; (1..255)</translation>
        </message>
        <message id="kSimBadEventCount">
            <source>zła liczba zdarzeń „%s”</source>
            <extracomment>bad event count &quot;%s&quot;</extracomment>
            <translation>numero di eventi non valido &quot;%s&quot;</translation>
        </message>
        <message id="kSimBadModuleOption">
            <source>zła opcja modułu „%s”</source>
            <extracomment>bad module option &quot;%s&quot;</extracomment>
            <translation>opzione del modulo non valida &quot;%s&quot;</translation>
        </message>
    </context>
</TS>
