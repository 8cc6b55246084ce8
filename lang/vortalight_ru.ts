<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="pl">
    <context>
        <name>module</name>
        <message id="langSKROT">
            <source>PL</source>
            <translation>RU</translation>
        </message>
        <message id="langNAZWA">
            <source>Polski (Polish)</source>
            <translation>Russian</translation>
        </message>
        <message id="infoMSG">
            <source>Zmiany wersji językowej zostaną uzwględnione po ponownym uruchomieniu programu!</source>
            <translation>Изменение языковой версии произойдет после перезапуска программы!</translation>
        </message>
        <message id="codePage">
            <source>1250</source>
            <translation>1251</translation>
        </message>
    </context>
    <context>
        <name>app</name>
        <message id="kAlreadyRunning">
            <source>Program &quot;%s&quot; jest już uruchomiony!</source>
            <extracomment>Program &quot;%s&quot; is already running!</extracomment>
            <translation>Программа &quot;%s&quot; уже запущена!</translation>
        </message>
        <message id="kMenuFile">
            <source>Plik</source>
            <extracomment>File</extracomment>
            <translation>Файл</translation>
        </message>
        <message id="kNew">
            <source>Nowy</source>
            <extracomment>New</extracomment>
            <translation>Новый</translation>
        </message>
        <message id="kOpen">
            <source>Otwórz</source>
            <extracomment>Open</extracomment>
            <translation>Открыть</translation>
        </message>
        <message id="kSave">
            <source>Zapisz</source>
            <extracomment>Save</extracomment>
            <translation>Сохранить</translation>
        </message>
        <message id="kSaveAs">
            <source>Zapisz jako...</source>
            <extracomment>Save as...</extracomment>
            <translation>Сохранить как...</translation>
        </message>
        <message id="kProgramAccess">
            <source>Dostęp do programu</source>
            <extracomment>Program access</extracomment>
            <translation>Доступ к программе</translation>
        </message>
        <message id="kChangePassword">
            <source>Zmiana hasła</source>
            <extracomment>Change password</extracomment>
            <translation>Смена пароля</translation>
        </message>
        <message id="kProgramUsers">
            <source>Użytkownicy programu</source>
            <extracomment>Program users</extracomment>
            <translation>Пользователи программы</translation>
        </message>
        <message id="kDataKey">
            <source>Klucz kodowania danych</source>
            <extracomment>Data encoding key</extracomment>
            <translation>Ключ шифрования данных</translation>
        </message>
        <message id="kClose">
            <source>Zamknij</source>
            <extracomment>Close</extracomment>
            <translation>Закрыть</translation>
        </message>
        <message id="kExit">
            <source>Wyjście</source>
            <extracomment>Exit</extracomment>
            <translation>Выход</translation>
        </message>
        <message id="kMenuModules">
            <source>Moduły</source>
            <extracomment>Modules</extracomment>
            <translation>Модули</translation>
        </message>
        <message id="kModulesList">
            <source>Lista modułów</source>
            <extracomment>Modules list</extracomment>
            <translation>Список модулей</translation>
        </message>
        <message id="kMenuUsers">
            <source>Użytkownicy</source>
            <extracomment>Users</extracomment>
            <translation>Пользователи</translation>
        </message>
        <message id="kUsersList">
            <source>Lista użytkowników</source>
            <extracomment>Users list</extracomment>
            <translation>Список пользователей</translation>
        </message>
        <message id="kMenuEvents">
            <source>Zdarzenia</source>
            <extracomment>Events</extracomment>
            <translation>События</translation>
        </message>
        <message id="kEventsList">
            <source>Lista zdarzeń</source>
            <extracomment>Events list</extracomment>
            <translation>Список событий</translation>
        </message>
        <message id="kMenuSettings">
            <source>Ustawienia</source>
            <extracomment>Settings</extracomment>
            <translation>Настройки</translation>
        </message>
        <message id="kSystemSettings">
            <source>Ustawienia systemu</source>
            <extracomment>System settings</extracomment>
            <translation>Настройки системы</translation>
        </message>
        <message id="kSchedules">
            <source>Harmonogramy</source>
            <extracomment>Schedules</extracomment>
            <translation>Расписания</translation>
        </message>
        <message id="kReadAll">
            <source>Odczyt</source>
            <extracomment>Read</extracomment>
            <translation>Чтение</translation>
        </message>
        <message id="kWriteAll">
            <source>Zapis</source>
            <extracomment>Save</extracomment>
            <translation>Запись</translation>
        </message>
        <message id="kMenuOther">
            <source>Inne</source>
            <extracomment>Other</extracomment>
            <translation>Другое</translation>
        </message>
        <message id="kSetTimeAll">
            <source>Ustawić czas we wszystkich modułach</source>
            <extracomment>Set time in all modules</extracomment>
            <translation>Установить время во всех модулях</translation>
        </message>
        <message id="kSitePlans">
            <source>Mapy</source>
            <extracomment>Site plans</extracomment>
            <translation>Карты</translation>
        </message>
        <message id="kPresenceReport">
            <source>Raport obecności</source>
            <extracomment>Presence report</extracomment>
            <translation>Отчёт присутствия</translation>
        </message>
        <message id="kPresenceControl">
            <source>Kontrola obecności</source>
            <extracomment>Presence control</extracomment>
            <translation>Контроль присутствия</translation>
        </message>
        <message id="kMenuHelp">
            <source>Pomoc</source>
            <extracomment>Help</extracomment>
            <translation>Справка</translation>
        </message>
        <message id="kHelp">
            <source>Pomoc</source>
            <extracomment>Help</extracomment>
            <translation>Справка</translation>
        </message>
        <message id="kAbout">
            <source>O programie</source>
            <extracomment>About...</extracomment>
            <translation>О программе</translation>
        </message>
        <message id="kLicence">
            <source>Licencja...</source>
            <extracomment>License...</extracomment>
            <translation>Лицензия...</translation>
        </message>
        <message id="kLicenceTitle">
            <source>Licencja</source>
            <extracomment>Licence</extracomment>
            <translation>Лицензия</translation>
        </message>
        <message id="kDocumentMissing">
            <source>Nie można otworzyć pliku %s. Dokumenty programu są instalowane razem z nim.</source>
            <extracomment>Cannot open the file %s. The program's documents are installed together with it.</extracomment>
            <translation>Не удается открыть файл %s. Документы программы устанавливаются вместе с ней.</translation>
        </message>
        <message id="kNotAvailableYet">
            <source>Ta funkcja nie jest jeszcze dostępna w tej wersji programu.</source>
            <extracomment>This function is not available yet in this version of the program.</extracomment>
            <translation>Эта функция пока недоступна в данной версии программы.</translation>
        </message>
        <message id="kShowIdentifier">
            <source>Pokaż</source>
            <extracomment>Show</extracomment>
            <translation>Показать</translation>
        </message>
        <message id="kHintSave">
            <source>Zapis danych do pliku konfiguracyjnego</source>
            <extracomment>Save data to configuration file</extracomment>
            <translation>Запись данных в файл конфигурации</translation>
        </message>
        <message id="kHintModules">
            <source>Struktura konfiguracji</source>
            <extracomment>Configuration structure</extracomment>
            <translation>Структура конфигурации</translation>
        </message>
        <message id="kHintUsers">
            <source>Lista użytkowników i grupy</source>
            <extracomment>Groups and user lists</extracomment>
            <translation>Список пользователей и группы</translation>
        </message>
        <message id="kHintEvents">
            <source>Lista zdarzeń</source>
            <extracomment>Events list</extracomment>
            <translation>Список событий</translation>
        </message>
        <message id="kHintPort">
            <source>Włączenie/wyłączenie portu RS</source>
            <extracomment>Enable/disable RS port</extracomment>
            <translation>Включение/выключение порта RS</translation>
        </message>
        <message id="kHintStatusPath">
            <source>Położenie pliku konfiguracyjengo</source>
            <extracomment>Location of configuration file</extracomment>
            <translation>Расположение файла конфигурации</translation>
        </message>
        <message id="kHintRx">
            <source>Sygnalizacja poprawnej komunikacji z urządzeniem</source>
            <extracomment>Indication of proper communication with device</extracomment>
            <translation>Индикация правильной связи с устройством</translation>
        </message>
        <message id="kHintSchedules">
            <source>Harmonogramy dostępu użytkowników</source>
            <extracomment>Users access schedules</extracomment>
            <translation>Расписания доступа пользователей</translation>
        </message>
        <message id="kHintWriteAll">
            <source>Zapis wszystkich danych</source>
            <extracomment>All data saving</extracomment>
            <translation>Запись всех данных</translation>
        </message>
        <message id="kHintReadAll">
            <source>Odczyt wszystkich danych</source>
            <extracomment>All data readout</extracomment>
            <translation>Чтение всех данных</translation>
        </message>
        <message id="kAskReadAll">
            <source>Czy odczytać dane ze wszystkich modułów?</source>
            <extracomment>Read data from all of the modules?</extracomment>
            <translation>Прочитать данные из всех модулей?</translation>
        </message>
        <message id="kAskNotSynchronised">
            <source>Dane systemu nie są synchronizowane!Zapis z włączoną funkcją &quot;Zapisz tylko zmiany&quot; jest niemożliwyCzy zapisać wszystkie dane do modułu?</source>
            <extracomment>The system data are not synchronised!
Saving with &quot;Save only changes&quot; switched on is impossible
Write all data to the module?</extracomment>
            <translation>Данные системы не синхронизированы!
Запись с включенной функцией &quot;Сохранять только изменения&quot; невозможна
Записать все данные в модуль?</translation>
        </message>
        <message id="kAskWriteAll">
            <source>Czy zapisać dane do wszystkich modułów?</source>
            <extracomment>Save data to all modules?</extracomment>
            <translation>Записать данные во все модули?</translation>
        </message>
        <message id="kSetTimeTitle">
            <source>Polecenie ustawienia nowego czasu</source>
            <extracomment>New time command</extracomment>
            <translation>Команда установки нового времени</translation>
        </message>
        <message id="kAboutText">
            <source> Konfigurator modułów kontrolera przejścia</source>
            <extracomment> Access controller module configurator</extracomment>
            <translation> Конфигуратор модулей контроллера прохода</translation>
        </message>
        <message id="kVersionLabel">
            <source>Wersja </source>
            <extracomment>Version </extracomment>
            <translation>Версия </translation>
        </message>
        <message id="kUnsupportedFirmware">
            <source>Ten program nie obsługuje tych modułów.Musisz zainstalować nowszą wersję!</source>
            <extracomment>This program does not support these modules.
You must install a newer version!</extracomment>
            <translation>Эта программа не поддерживает данные модули.
Необходимо установить более новую версию!</translation>
        </message>
        <message id="kOldFirmware">
            <source>Zaktualizuj oprogramowanie modułów do wersji %s lub nowszej!</source>
            <extracomment>Update controllers firmware version to %s or newer!</extracomment>
            <translation>Обновите микропрограмму модулей до версии %s или новее!</translation>
        </message>
        <message id="kFileFilter">
            <source>Plik konfiguracyjny (*.kkd)</source>
            <extracomment>Configuration file (*.kkd)</extracomment>
            <translation>Файл конфигурации (*.kkd)</translation>
        </message>
        <message id="kSaveFilter">
            <source>Zapis pliku konfiguracyjnego (*.kkd)</source>
            <extracomment>Save configuration file (*.kkd)</extracomment>
            <translation>Запись файла конфигурации (*.kkd)</translation>
        </message>
        <message id="kSaveAsTitle">
            <source>Zapis nowego pliku konfiguracyjnego</source>
            <extracomment>Save new configuration file</extracomment>
            <translation>Запись нового файла конфигурации</translation>
        </message>
        <message id="kFileVersion">
            <source>Program nie obsługuje tej wersji plików!</source>
            <extracomment>File version incompatible with softwere version!</extracomment>
            <translation>Программа не поддерживает эту версию файлов!</translation>
        </message>
        <message id="kFileInvalid">
            <source>Niepoprawny plik konfiguracyjny %s</source>
            <extracomment>Incorrect configuration file %s</extracomment>
            <translation>Неверный файл конфигурации %s</translation>
        </message>
        <message id="kAskOverwrite">
            <source>Ten plik (%s) już istnieje.Czy nadpisać ten plik?</source>
            <extracomment>This file (%s) already exists.
Overwrite this file?</extracomment>
            <translation>Этот файл (%s) уже существует.
Перезаписать этот файл?</translation>
        </message>
        <message id="kAskSaveChanges">
            <source>Dane do pliku konfiguracyjnego nie zostały zapisaneCzy zapisać dane do pliku?</source>
            <extracomment>The data have not been saved to the configuration file
Save the data to the file?</extracomment>
            <translation>Данные не были сохранены в файл конфигурации
Сохранить данные в файл?</translation>
        </message>
        <message id="kAskQuit">
            <source>Czy zakończyć działanie programu?</source>
            <extracomment>Are you sure to quit the program ?</extracomment>
            <translation>Завершить работу программы?</translation>
        </message>
        <message id="kAskQuitNotUploaded">
            <source>Dane nie zostały zapisane do modułów.Czy zakończyć działanie programu?</source>
            <extracomment>The data have not been written to the modules.
Exit the program?</extracomment>
            <translation>Данные не были записаны в модули.
Завершить работу программы?</translation>
        </message>
        <message id="kCancel">
            <source>Anuluj</source>
            <extracomment>Cancel</extracomment>
            <translation>Отмена</translation>
        </message>
        <message id="kLogin">
            <source>Login</source>
            <extracomment>Login</extracomment>
            <translation>Логин</translation>
        </message>
        <message id="kPassword">
            <source>Hasło</source>
            <extracomment>Password</extracomment>
            <translation>Пароль</translation>
        </message>
        <message id="kProgramPassword">
            <source>Hasło programu</source>
            <extracomment>Program password</extracomment>
            <translation>Пароль программы</translation>
        </message>
        <message id="kEnterProgramPassword">
            <source>Wprowadź hasło programu</source>
            <extracomment>Enter program password</extracomment>
            <translation>Введите пароль программы</translation>
        </message>
        <message id="kFileKeyTitle">
            <source>Ten plik posiada inny klucz kodowania danych</source>
            <extracomment>This file has different data encoding key</extracomment>
            <translation>Этот файл имеет другой ключ шифрования данных</translation>
        </message>
        <message id="kCode">
            <source>Kod</source>
            <extracomment>Code</extracomment>
            <translation>Код</translation>
        </message>
        <message id="kUserPasswordChange">
            <source>Zmiana hasła użytkownika</source>
            <extracomment>User password change</extracomment>
            <translation>Смена пароля пользователя</translation>
        </message>
        <message id="kNewPassword">
            <source>Nowe hasło</source>
            <extracomment>New password</extracomment>
            <translation>Новый пароль</translation>
        </message>
        <message id="kRepeatPassword">
            <source>Powtórz hasło</source>
            <extracomment>Repeat password</extracomment>
            <translation>Повторите пароль</translation>
        </message>
        <message id="kKeyChange">
            <source>Zmiana klucza kodowania danych</source>
            <extracomment>Data encoding key change</extracomment>
            <translation>Смена ключа шифрования данных</translation>
        </message>
        <message id="kIncorrectPassword">
            <source>Niepoprawne hasło programu</source>
            <extracomment>Incorrect program password</extracomment>
            <translation>Неверный пароль программы</translation>
        </message>
        <message id="kPasswordTooShort">
            <source>Hasło musi posiadać min 5 znaków</source>
            <extracomment>Password must consist of at least 5 characters</extracomment>
            <translation>Пароль должен содержать не менее 5 символов</translation>
        </message>
        <message id="kPasswordsDiffer">
            <source>Hasło musi być identyczne w obu polach</source>
            <extracomment>New and repeated password must match</extracomment>
            <translation>Пароль должен совпадать в обоих полях</translation>
        </message>
        <message id="kPasswordChanged">
            <source>Zmieniono hasło użytkownika </source>
            <extracomment>User password changed </extracomment>
            <translation>Пароль пользователя изменен </translation>
        </message>
        <message id="kKeyChanged">
            <source>Zmieniono klucz kodowania plików</source>
            <extracomment>Data encoding key changed</extracomment>
            <translation>Ключ шифрования файлов изменен</translation>
        </message>
        <message id="kColNo">
            <source>Lp.</source>
            <extracomment>No.</extracomment>
            <translation>№</translation>
        </message>
        <message id="kColUserName">
            <source>Nazwa użytkownika</source>
            <extracomment>User name</extracomment>
            <translation>Имя пользователя</translation>
        </message>
        <message id="kUserAuthority">
            <source>Uprawnienia użytkownika</source>
            <extracomment>User authority level</extracomment>
            <translation>Полномочия пользователя</translation>
        </message>
        <message id="kServiceRights">
            <source>Uprawnienia serwisowe</source>
            <extracomment>Service rights</extracomment>
            <translation>Сервисные полномочия</translation>
        </message>
        <message id="kAccessTo">
            <source>Dostęp do :</source>
            <extracomment>Access to:</extracomment>
            <translation>Доступ к :</translation>
        </message>
        <message id="kRightModuleState">
            <source>Stan modułu</source>
            <extracomment>Module state</extracomment>
            <translation>Состояние модуля</translation>
        </message>
        <message id="kConfigFile">
            <source>Plik konfiguracyjny</source>
            <extracomment>Configuration file</extracomment>
            <translation>Файл конфигурации</translation>
        </message>
        <message id="kLoginTooShort">
            <source>Login musi posiadać min. 5 znaków</source>
            <extracomment>Login must contain at least 5 chars</extracomment>
            <translation>Логин должен содержать не менее 5 символов</translation>
        </message>
        <message id="kFileRequired">
            <source>Ten użytkownik programu musi mieć przypisany plik konfiguracyjny!</source>
            <extracomment>This user of the program have to have an assigned configuration file!</extracomment>
            <translation>Этому пользователю программы должен быть назначен файл конфигурации!</translation>
        </message>
        <message id="kPageInformation">
            <source>Informacje</source>
            <extracomment>Information</extracomment>
            <translation>Информация</translation>
        </message>
        <message id="kPageCommunication">
            <source>Komunikacja</source>
            <extracomment>Communication</extracomment>
            <translation>Связь</translation>
        </message>
        <message id="kPageEvents">
            <source>Zdarzenia</source>
            <extracomment>Events</extracomment>
            <translation>События</translation>
        </message>
        <message id="kPageInfoInput">
            <source>wejście informacyjne</source>
            <extracomment>Information input</extracomment>
            <translation>информационный вход</translation>
        </message>
        <message id="kPageOther">
            <source>Inne</source>
            <extracomment>Other</extracomment>
            <translation>Другое</translation>
        </message>
        <message id="kPageLanguages">
            <source>Wersje językowe</source>
            <extracomment>Language versions</extracomment>
            <translation>Языковые версии</translation>
        </message>
        <message id="kDescription">
            <source>Opis</source>
            <extracomment>Description</extracomment>
            <translation>Описание</translation>
        </message>
        <message id="kRsPort">
            <source>Numer portu RS</source>
            <extracomment>RS232 port number</extracomment>
            <translation>Номер порта RS</translation>
        </message>
        <message id="kSystemId">
            <source>Identyfikator systemu</source>
            <extracomment>System identifier</extracomment>
            <translation>Идентификатор системы</translation>
        </message>
        <message id="kExportFolder">
            <source>Katalog eksportu danych</source>
            <extracomment>Data folder</extracomment>
            <translation>Папка экспорта данных</translation>
        </message>
        <message id="kDefaultFolder">
            <source>Katalog domyślny</source>
            <extracomment>Default folder</extracomment>
            <translation>Папка по умолчанию</translation>
        </message>
        <message id="kEventsReadout">
            <source>Odczyt zdarzeń</source>
            <extracomment>Events readout</extracomment>
            <translation>Чтение событий</translation>
        </message>
        <message id="kLinesInFile">
            <source>Ilość linii w pliku eksportu</source>
            <extracomment>Number of lines in export file</extracomment>
            <translation>Количество строк в файле экспорта</translation>
        </message>
        <message id="kAutoExport">
            <source>Automatyczny eksport zdarzeń</source>
            <extracomment>Automatic events export</extracomment>
            <translation>Автоматический экспорт событий</translation>
        </message>
        <message id="kExportFormat">
            <source>Eksportuj dane w formacie:</source>
            <extracomment>Export data in format:</extracomment>
            <translation>Экспортировать данные в формате:</translation>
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
            <translation>Объем экспорта</translation>
        </message>
        <message id="kAllEvents">
            <source>Wszystkie zdarzenia</source>
            <extracomment>All events</extracomment>
            <translation>Все события</translation>
        </message>
        <message id="kNewEvents">
            <source>Nowe zdarzenia</source>
            <extracomment>New events</extracomment>
            <translation>Новые события</translation>
        </message>
        <message id="kEveryDay">
            <source>Codziennie</source>
            <extracomment>Everyday</extracomment>
            <translation>Ежедневно</translation>
        </message>
        <message id="kDayOfWeek">
            <source>Dzień tygodnia</source>
            <extracomment>Day of the week</extracomment>
            <translation>День недели</translation>
        </message>
        <message id="kEveryMonth">
            <source>Każdego miesiąca :</source>
            <extracomment>Every month:</extracomment>
            <translation>Каждый месяц :</translation>
        </message>
        <message id="kAtTime">
            <source>O godzinie:</source>
            <extracomment>At:</extracomment>
            <translation>Время:</translation>
        </message>
        <message id="kInterval">
            <source>Interwał [gg]:</source>
            <extracomment>Interval [hh]:</extracomment>
            <translation>Интервал [ч]:</translation>
        </message>
        <message id="kInfoInputDefinition">
            <source>Definicja zdarzeń z wejść informacyjnych</source>
            <extracomment>Definition of events from information inputs </extracomment>
            <translation>Определение событий информационных входов</translation>
        </message>
        <message id="kInformationN">
            <source>Informacja %d</source>
            <extracomment>Information %d</extracomment>
            <translation>Informacija %d</translation>
        </message>
        <message id="kSaveOnlyChanges">
            <source>Zapisz tylko zmiany</source>
            <extracomment>Save only changes</extracomment>
            <translation>Сохранять только изменения</translation>
        </message>
        <message id="kUsersSync">
            <source>Synchronizacja użytkowników</source>
            <extracomment>Users synchronization</extracomment>
            <translation>Синхронизация пользователей</translation>
        </message>
        <message id="kTimePattern">
            <source>Wzorzec czasu (PC-&gt;Vorta-C2)</source>
            <extracomment>Time pattern (PC-&gt;Vorta-C2)</extracomment>
            <translation>Эталон времени (PC-&gt;Vorta-C2)</translation>
        </message>
        <message id="kUniqueLedger">
            <source>Unikalny nr księgowy</source>
            <extracomment>Unique ledger number</extracomment>
            <translation>Уникальный учетный №</translation>
        </message>
        <message id="kClearHistory">
            <source>Kasuj historię otwartych plików konfiguracyjnych</source>
            <extracomment>Cancel the history of opened configuration files</extracomment>
            <translation>Очистить историю открытых файлов конфигурации</translation>
        </message>
        <message id="kApply">
            <source>Zastosuj</source>
            <extracomment>Apply</extracomment>
            <translation>Применить</translation>
        </message>
        <message id="kAvailableLanguages">
            <source>Dostępne wersje językowe</source>
            <extracomment>Available language versions</extracomment>
            <translation>Доступные языковые версии</translation>
        </message>
        <message id="kIncorrectValue">
            <source>Niepoprawna wartość!</source>
            <extracomment>Incorrect value!</extracomment>
            <translation>Неверное значение!</translation>
        </message>
        <message id="kChooseFolder">
            <source>Dokonaj wyboru katalogu:</source>
            <extracomment>Choose a folder:</extracomment>
            <translation>Выберите папку:</translation>
        </message>
        <message id="kAskCreateFolder">
            <source>Podany katalog nie istnieje. Czy utworzyć katalog?</source>
            <extracomment>Folder does not exist. Create folder?</extracomment>
            <translation>Указанная папка не существует. Создать папку?</translation>
        </message>
        <message id="kEnterValidId">
            <source>Wpisz prawidłowy identyfikator systemu!</source>
            <extracomment>Enter valid system identifier!</extracomment>
            <translation>Введите правильный идентификатор системы!</translation>
        </message>
        <message id="kAskChangeId">
            <source>Uwaga! Brak łączności z niektórymi modułami.Zmiana identyfikatora teraz spowoduje konieczność rejestracji modułów po ponownym uzyskaniu połączenia.Czy zmienić identyfikator?</source>
            <extracomment>Warning! Some modules cannot be reached.
Changing the identifier now will require registering those modules once the connection is back.
Change the identifier?</extracomment>
            <translation>Внимание! Нет связи с некоторыми модулями.
Изменение идентификатора сейчас потребует регистрации модулей после восстановления связи.
Изменить идентификатор?</translation>
        </message>
        <message id="kIdNotChanged">
            <source>Identyfikator nie został zmieniony</source>
            <extracomment>Identifier not changed</extracomment>
            <translation>Идентификатор не изменен</translation>
        </message>
        <message id="kLoadingData">
            <source>Trwa ładowanie danych ...</source>
            <extracomment>Loading data ...</extracomment>
            <translation>Загрузка данных ...</translation>
        </message>
        <message id="kMonday">
            <source>Poniedziałek</source>
            <extracomment>Monday</extracomment>
            <translation>Понедельник</translation>
        </message>
        <message id="kTuesday">
            <source>Wtorek</source>
            <extracomment>Tuesday</extracomment>
            <translation>Вторник</translation>
        </message>
        <message id="kWednesday">
            <source>Środa</source>
            <extracomment>Wednesday</extracomment>
            <translation>Среда</translation>
        </message>
        <message id="kThursday">
            <source>Czwartek</source>
            <extracomment>Thursday</extracomment>
            <translation>Четверг</translation>
        </message>
        <message id="kFriday">
            <source>Piątek</source>
            <extracomment>Friday</extracomment>
            <translation>Пятница</translation>
        </message>
        <message id="kSaturday">
            <source>Sobota</source>
            <extracomment>Saturday</extracomment>
            <translation>Суббота</translation>
        </message>
        <message id="kSunday">
            <source>Niedziela</source>
            <extracomment>Sunday</extracomment>
            <translation>Воскресенье</translation>
        </message>
        <message id="kColoursTitle">
            <source>Ustawienie kolorów zdarzeń</source>
            <extracomment>Setting event colours</extracomment>
            <translation>Настройка цветов событий</translation>
        </message>
        <message id="kEventType">
            <source>Typ zdarzeń: </source>
            <extracomment>Event type: </extracomment>
            <translation>Тип событий: </translation>
        </message>
        <message id="kUseColours">
            <source>Użyj kolorów zdarzeń</source>
            <extracomment>Colours using for events</extracomment>
            <translation>Использовать цвета событий</translation>
        </message>
        <message id="kColourGlobalBg">
            <source>Kolor tła listy zdarzeń globalnych</source>
            <extracomment>Background colour of global events list</extracomment>
            <translation>Цвет фона списка глобальных событий</translation>
        </message>
        <message id="kColourModuleBg">
            <source>Kolor tła listy zdarzeń z wybranego modułu</source>
            <extracomment>Background colour of selected module events list</extracomment>
            <translation>Цвет фона списка событий выбранного модуля</translation>
        </message>
        <message id="kColourAlarms">
            <source>Alarmowe</source>
            <extracomment>Alarms</extracomment>
            <translation>Тревожные</translation>
        </message>
        <message id="kColourGranted">
            <source>Udzielenie dostępu</source>
            <extracomment>Access granted</extracomment>
            <translation>Доступ разрешен</translation>
        </message>
        <message id="kColourDenied">
            <source>Odmowa dostępu</source>
            <extracomment>Access denied</extracomment>
            <translation>Доступ запрещен</translation>
        </message>
        <message id="kColourSystem">
            <source>Systemowe</source>
            <extracomment>System</extracomment>
            <translation>Системные</translation>
        </message>
        <message id="kColourTampers">
            <source>Sabotaże</source>
            <extracomment>Tampers</extracomment>
            <translation>Саботаж</translation>
        </message>
        <message id="kColourModuleParams">
            <source>Modyfikacja parametrów modułu</source>
            <extracomment>Modify module parameters</extracomment>
            <translation>Изменение параметров модуля</translation>
        </message>
        <message id="kColourUserParams">
            <source>Modyfikacja parametrów użytkownika</source>
            <extracomment>Modify user parameters</extracomment>
            <translation>Изменение параметров пользователя</translation>
        </message>
        <message id="kColourProgram">
            <source>Zdarzenia programu</source>
            <extracomment>Program events</extracomment>
            <translation>События программы</translation>
        </message>
        <message id="kNewConfigTitle">
            <source>Nowy plik konfiguracyjny</source>
            <extracomment>New configuration file</extracomment>
            <translation>Новый файл конфигурации</translation>
        </message>
        <message id="kSystemName">
            <source>Nazwa systemu</source>
            <extracomment>System name</extracomment>
            <translation>Название системы</translation>
        </message>
        <message id="kSystemDescription">
            <source>Opis systemu</source>
            <extracomment>System description</extracomment>
            <translation>Описание системы</translation>
        </message>
        <message id="kNewModules">
            <source>Nowe moduły</source>
            <extracomment>New modules</extracomment>
            <translation>Новые модули</translation>
        </message>
        <message id="kFind">
            <source>Wyszukaj</source>
            <extracomment>Find</extracomment>
            <translation>Найти</translation>
        </message>
        <message id="kAskReplaceFile">
            <source>Plik z danymi o tej nazwie już istnieje!</source>
            <extracomment>A data file of this name already exists!</extracomment>
            <translation>Файл данных с таким именем уже существует!</translation>
        </message>
        <message id="kAskReplaceFile2">
            <source>Czy zastąpić plik konfiguracyjny?</source>
            <extracomment>Replace the configuration file?</extracomment>
            <translation>Заменить файл конфигурации?</translation>
        </message>
        <message id="kStop">
            <source>Stop</source>
            <extracomment>Stop</extracomment>
            <translation>Стоп</translation>
        </message>
        <message id="kBusTitle">
            <source>Komunikacja</source>
            <extracomment>Communication</extracomment>
            <translation>Связь</translation>
        </message>
        <message id="kQuality">
            <source>Jakość łączności [%]</source>
            <extracomment>Communication quality [%]</extracomment>
            <translation>Качество связи [%]</translation>
        </message>
        <message id="kErrors">
            <source>Ilość błędów</source>
            <extracomment>Errors amount</extracomment>
            <translation>Количество ошибок</translation>
        </message>
        <message id="kClear">
            <source>Kasuj</source>
            <extracomment>Clear</extracomment>
            <translation>Очистить</translation>
        </message>
        <message id="kSystemIdentifierJob">
            <source>Identyfikator systemu</source>
            <extracomment>System identifier</extracomment>
            <translation>Идентификатор системы</translation>
        </message>
        <message id="kDataComparison">
            <source>Porównanie danych</source>
            <extracomment>Data comparison</extracomment>
            <translation>Сравнение данных</translation>
        </message>
        <message id="kFileSaveFailed">
            <source>Nie udało się zapisać pliku %s</source>
            <extracomment>Could not save the file %s</extracomment>
            <translation>Не удалось сохранить файл %s</translation>
        </message>
        <message id="kFileOpenFailed">
            <source>Nie można otworzyć pliku %s</source>
            <extracomment>Cannot open the file %s</extracomment>
            <translation>Не удается открыть файл %s</translation>
        </message>
        <message id="kAccessFileFailed">
            <source>Nie udało się zapisać pliku dostępu do programu</source>
            <extracomment>Could not save the program access file</extracomment>
            <translation>Не удалось сохранить файл доступа к программе</translation>
        </message>
        <message id="kNoConverterPorts">
            <source>Brak portów</source>
            <extracomment>No ports</extracomment>
            <translation>Нет портов</translation>
        </message>
        <message id="kLinkClosedByIdentifier">
            <source>Połączenie z modułami zostało zamknięte: identyfikator systemu &quot;%s&quot; nie zaczyna się od czterech liter lub cyfr. Wpisz prawidłowy identyfikator systemu w ustawieniach (zakładka Komunikacja).</source>
            <extracomment>The connection with the modules was closed: the system identifier &quot;%s&quot; does not start with four letters or digits. Enter a valid system identifier in the settings (Communication page).</extracomment>
            <translation>Связь с модулями закрыта: идентификатор системы &quot;%s&quot; не начинается с четырех букв или цифр. Введите правильный идентификатор системы в настройках (вкладка Связь).</translation>
        </message>
        <message id="kConfigOpenElsewhere">
            <source>Plik %s jest otwarty w programie %s (proces %s).</source>
            <extracomment>The file %s is open in the program %s (process %s).</extracomment>
            <translation>Файл %s открыт в программе %s (процесс %s).</translation>
        </message>
        <message id="kConfigSavedElsewhere">
            <source>Plik %s jest właśnie zapisywany przez program %s (proces %s).</source>
            <extracomment>The file %s is being saved by the program %s (process %s).</extracomment>
            <translation>Файл %s сейчас записывается программой %s (процесс %s).</translation>
        </message>
        <message id="kConfigLockedUnknown">
            <source>Plik %s jest właśnie zapisywany przez inny program.</source>
            <extracomment>The file %s is being saved by another program.</extracomment>
            <translation>Файл %s сейчас записывается другой программой.</translation>
        </message>
        <message id="kFieldCharacterUnfit">
            <source>%s: znaku &quot;%s&quot; nie można zapisać w pliku konfiguracyjnym (tylko znaki strony kodowej Windows-1250)</source>
            <extracomment>%s: the character &quot;%s&quot; cannot be saved in the configuration file (only characters of code page Windows-1250)</extracomment>
            <translation>%s: символ &quot;%s&quot; нельзя записать в файл конфигурации (только символы кодовой страницы Windows-1250)</translation>
        </message>
        <message id="kFieldTooLong">
            <source>%s: tekst dłuższy niż %d znaków</source>
            <extracomment>%s: text longer than %d characters</extracomment>
            <translation>%s: текст длиннее %d символов</translation>
        </message>
        <message id="kBackupNotMade">
            <source>Plik %s zapisano, ale kopii zapasowej nie udało się utworzyć w %s (%s).</source>
            <extracomment>The file %s was saved, but its backup copy could not be made in %s (%s).</extracomment>
            <translation>Файл %s сохранен, но резервную копию не удалось создать в %s (%s).</translation>
        </message>
        <message id="kFileSavedLead">
            <source>Zapisano do pliku:</source>
            <extracomment>Saved to file:</extracomment>
            <translation>Сохранено в файл:</translation>
        </message>
        <message id="kOpenFolderAsk">
            <source>Czy otworzyć folder z plikiem?</source>
            <extracomment>Open the folder with the file?</extracomment>
            <translation>Открыть папку с файлом?</translation>
        </message>
        <message id="kOpenFolderFailed">
            <source>Nie udało się otworzyć folderu %s.</source>
            <extracomment>The folder %s could not be opened.</extracomment>
            <translation>Не удалось открыть папку %s.</translation>
        </message>
    </context>
    <context>
        <name>link</name>
        <message id="kConverterName">
            <source>Konwerter USB &lt;--&gt; RS485</source>
            <extracomment>Converter USB &lt;--&gt; RS 485</extracomment>
            <translation>Конвертер USB &lt;--&gt; RS485</translation>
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
            <translation>Ошибка открытия порта </translation>
        </message>
        <message id="kScanTitle">
            <source>Wyszukiwanie modułów kontrolera przejścia</source>
            <extracomment>Search for door controller modules</extracomment>
            <translation>Поиск модулей контроллера прохода</translation>
        </message>
        <message id="kScanCount">
            <source>Liczba wykrytych modułów:</source>
            <extracomment>Number of detected modules:</extracomment>
            <translation>Количество найденных модулей:</translation>
        </message>
        <message id="kScanPortLost">
            <source>Port %s zamknął się w trakcie wyszukiwania (przy adresie %d).</source>
            <extracomment>The port %s closed during the search (at address %d).</extracomment>
            <translation>Порт %s закрылся во время поиска (на адресе %d).</translation>
        </message>
        <message id="kPortNotChosen">
            <source>Nie wybrano portu.</source>
            <extracomment>No port chosen.</extracomment>
            <translation>Порт не выбран.</translation>
        </message>
        <message id="kPortNoAlias">
            <source>Nazwa %s nie wskazuje żadnego urządzenia; „vorta ports” pokazuje porty tego komputera i ich nazwy.</source>
            <extracomment>The name %s points to no device; &quot;vorta ports&quot; shows the ports of this computer and their names.</extracomment>
            <translation>Имя %s не указывает ни на одно устройство; &quot;vorta ports&quot; показывает порты этого компьютера и их имена.</translation>
        </message>
        <message id="kPortNoDevice">
            <source>Urządzenie %s nie istnieje: sprawdź, czy konwerter jest podłączony; „vorta ports” pokazuje porty.</source>
            <extracomment>The device %s does not exist: check that the converter is connected; &quot;vorta ports&quot; shows the ports.</extracomment>
            <translation>Устройство %s не существует: проверьте, подключен ли конвертер; &quot;vorta ports&quot; показывает порты.</translation>
        </message>
        <message id="kPortJoinGroup">
            <source>Brak uprawnień do urządzenia %s: urządzenie należy do grupy %s; dodaj się poleceniem `sudo usermod -aG %s $USER` i zaloguj się ponownie.</source>
            <extracomment>No permission for the device %s: the device belongs to the group %s; add yourself with `sudo usermod -aG %s $USER` and log in again.</extracomment>
            <translation>Нет прав доступа к устройству %s: устройство принадлежит группе %s; добавьте себя командой `sudo usermod -aG %s $USER` и войдите в систему снова.</translation>
        </message>
        <message id="kPortNoPermission">
            <source>Brak uprawnień do urządzenia %s, a jego grupa %s też nie może go otwierać; zainstaluj regułę udev programu (70-vortalight.rules) i podłącz konwerter ponownie.</source>
            <extracomment>No permission for the device %s, and its group %s cannot open it either; install the program's udev rule (70-vortalight.rules) and connect the converter again.</extracomment>
            <translation>Нет прав доступа к устройству %s, и его группа %s тоже не может его открыть; установите правило udev программы (70-vortalight.rules) и подключите конвертер заново.</translation>
        </message>
        <message id="kPortBusyBy">
            <source>Urządzenie %s jest zajęte przez program %s (PID %d); zamknij ten program i spróbuj ponownie.</source>
            <extracomment>The device %s is busy with the program %s (PID %d); close that program and try again.</extracomment>
            <translation>Устройство %s занято программой %s (PID %d); закройте эту программу и повторите попытку.</translation>
        </message>
        <message id="kPortBusy">
            <source>Urządzenie %s jest zajęte przez inny program; zamknij go i spróbuj ponownie.</source>
            <extracomment>The device %s is busy with another program; close it and try again.</extracomment>
            <translation>Устройство %s занято другой программой; закройте ее и повторите попытку.</translation>
        </message>
        <message id="kPortNotSerial">
            <source>%s nie jest portem szeregowym.</source>
            <extracomment>%s is not a serial port.</extracomment>
            <translation>%s не является последовательным портом.</translation>
        </message>
        <message id="kPortOpenFailed">
            <source>Urządzenie %s nie daje się otworzyć: %s.</source>
            <extracomment>The device %s cannot be opened: %s.</extracomment>
            <translation>Не удается открыть устройство %s: %s.</translation>
        </message>
    </context>
    <context>
        <name>controller</name>
        <message id="kModuleOfAddress">
            <source>Moduł o adresie %s</source>
            <extracomment>Module of address %s</extracomment>
            <translation>Modul s adresom %s</translation>
        </message>
        <message id="kModuleDescription">
            <source>Opis modułu kontrolera przejścia</source>
            <extracomment>Door controller module description</extracomment>
            <translation>Opisanie modulja kontrollera prohoda</translation>
        </message>
        <message id="kNotSupportedModules">
            <source>Ten program nie obsługuje tych modułów.Musisz zainstalować nowszą wersję!</source>
            <extracomment>This program does not support these modules.
You must install a newer version!</extracomment>
            <translation>Эта программа не поддерживает данные модули.
Необходимо установить более новую версию!</translation>
        </message>
        <message id="kUpdateFirmware">
            <source>Zaktualizuj oprogramowanie modułów do wersji %s lub nowszej!</source>
            <extracomment>Update controllers firmware version to %s or newer!</extracomment>
            <translation>Обновите микропрограмму модулей до версии %s или новее!</translation>
        </message>
        <message id="kOmitted">
            <source>Pominięto</source>
            <extracomment>Ommited</extracomment>
            <translation>Пропущено</translation>
        </message>
        <message id="kDataEditMode">
            <source>Tryb edycji danych</source>
            <extracomment>Data edit mode</extracomment>
            <translation>Режим редактирования данных</translation>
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
            <translation>Микропрограмма модуля (%s) слишком старая для этой операции; обновите ее до версии %s или новее</translation>
        </message>
    </context>
    <context>
        <name>structure</name>
        <message id="kJobReadOptions">
            <source>Odczyt opcji </source>
            <extracomment>Option readout</extracomment>
            <translation>Чтение опций </translation>
        </message>
        <message id="kJobReadSchedules">
            <source>Odczyt harmonogramów</source>
            <extracomment>Schedules readout</extracomment>
            <translation>Чтение расписаний</translation>
        </message>
        <message id="kJobReadUsers">
            <source>Odczyt użytkowników</source>
            <extracomment>Users readout</extracomment>
            <translation>Чтение пользователей</translation>
        </message>
        <message id="kJobReadAll">
            <source>Odczyt wszystkich danych</source>
            <extracomment>All data readout</extracomment>
            <translation>Чтение всех данных</translation>
        </message>
        <message id="kJobReadStart">
            <source>Rozpoczęcie odczytu danych</source>
            <extracomment>Start of data readout</extracomment>
            <translation>Начало чтения данных</translation>
        </message>
        <message id="kJobReadEnd">
            <source>Zakończenie odczytu danych.</source>
            <extracomment>End of data readout</extracomment>
            <translation>Завершение чтения данных.</translation>
        </message>
        <message id="kJobWriteOptions">
            <source>Zapis opcji </source>
            <extracomment>Option saving</extracomment>
            <translation>Запись опций </translation>
        </message>
        <message id="kJobWriteSchedules">
            <source>Zapis harmonogramów</source>
            <extracomment>Writing schedules</extracomment>
            <translation>Запись расписаний</translation>
        </message>
        <message id="kJobWriteUsers">
            <source>Zapis użytkowników</source>
            <extracomment>Users saving</extracomment>
            <translation>Запись пользователей</translation>
        </message>
        <message id="kJobWriteAll">
            <source>Zapis wszystkich danych</source>
            <extracomment>All data saving</extracomment>
            <translation>Запись всех данных</translation>
        </message>
        <message id="kJobSynchronise">
            <source>Synchronizacja danych</source>
            <extracomment>Data synchronization</extracomment>
            <translation>Синхронизация данных</translation>
        </message>
        <message id="kJobWriteStart">
            <source>Rozpoczęcie zapisu danych</source>
            <extracomment>Start of data saving</extracomment>
            <translation>Начало записи данных</translation>
        </message>
        <message id="kJobWriteEnd">
            <source>Zakończenie zapisu danych.</source>
            <extracomment>End of data saving</extracomment>
            <translation>Завершение записи данных.</translation>
        </message>
        <message id="kJobSchedulesWord">
            <source>Harmonogramy</source>
            <extracomment>Schedules</extracomment>
            <translation>Расписания</translation>
        </message>
        <message id="kJobRegisterAll">
            <source>Rejestracja wszystkich modułów</source>
            <extracomment>All modules registering</extracomment>
            <translation>Регистрация всех модулей</translation>
        </message>
        <message id="kOutcomeWritten">
            <source>zapisano</source>
            <extracomment>written</extracomment>
            <translation>записано</translation>
        </message>
        <message id="kOutcomeRead">
            <source>odczytano</source>
            <extracomment>read</extracomment>
            <translation>прочитано</translation>
        </message>
        <message id="kOutcomeNothingToSave">
            <source>brak zmian do zapisania</source>
            <extracomment>no changes to write</extracomment>
            <translation>нет изменений для записи</translation>
        </message>
        <message id="kOutcomeAlreadyRegistered">
            <source>już zarejestrowany</source>
            <extracomment>already registered</extracomment>
            <translation>уже зарегистрирован</translation>
        </message>
        <message id="kOutcomeInStep">
            <source>zgodny z programem</source>
            <extracomment>in step with the program</extracomment>
            <translation>совпадает с программой</translation>
        </message>
        <message id="kOutcomeSkipped">
            <source>pominięty</source>
            <extracomment>skipped</extracomment>
            <translation>пропущен</translation>
        </message>
        <message id="kOutcomeNotRegistered">
            <source>niezarejestrowany</source>
            <extracomment>not registered</extracomment>
            <translation>не зарегистрирован</translation>
        </message>
        <message id="kOutcomeNoAnswer">
            <source>brak odpowiedzi</source>
            <extracomment>no answer</extracomment>
            <translation>нет ответа</translation>
        </message>
        <message id="kOutcomeEditMode">
            <source>w trybie edycji danych</source>
            <extracomment>in data edit mode</extracomment>
            <translation>в режиме редактирования данных</translation>
        </message>
        <message id="kOutcomeFailed">
            <source>błąd transmisji</source>
            <extracomment>transmission error</extracomment>
            <translation>ошибка передачи</translation>
        </message>
        <message id="kOutcomeInterrupted">
            <source>przerwano</source>
            <extracomment>interrupted</extracomment>
            <translation>прервано</translation>
        </message>
        <message id="kOutcomeFirmwareTooOld">
            <source>za stare oprogramowanie modułu</source>
            <extracomment>module firmware too old</extracomment>
            <translation>слишком старая микропрограмма модуля</translation>
        </message>
        <message id="kJobRegisterOne">
            <source>Rejestracja modułu %s</source>
            <extracomment>Registering module %s</extracomment>
            <translation>Регистрация модуля %s</translation>
        </message>
        <message id="kJobRegisterStart">
            <source>Rozpoczęcie procedury rejestracji modułów</source>
            <extracomment>Start of modules registering procedure</extracomment>
            <translation>Начало процедуры регистрации модулей</translation>
        </message>
        <message id="kJobRegisterEnd">
            <source>Zakończenie procedury rejestracji modułów</source>
            <extracomment>End of module registration procedure</extracomment>
            <translation>Завершение процедуры регистрации модулей</translation>
        </message>
        <message id="kJobNotRegistered">
            <source>Moduł nie jest zarejestrowany</source>
            <extracomment>Module is not registered</extracomment>
            <translation>Модуль не зарегистрирован</translation>
        </message>
        <message id="kJobNoLink">
            <source>Brak komunikacji z modułem</source>
            <extracomment>Lack of communication with the module</extracomment>
            <translation>Нет связи с модулем</translation>
        </message>
        <message id="kJobWriteError">
            <source>Błąd zapisu danych do modułu</source>
            <extracomment>Error during uploading to module</extracomment>
            <translation>Ошибка записи данных в модуль</translation>
        </message>
        <message id="kJobNothingToWrite">
            <source>Nie ma nic do zapisu</source>
            <extracomment>Nothing to save</extracomment>
            <translation>Нечего записывать</translation>
        </message>
        <message id="kJobInterrupted">
            <source>Proces przerwany przez użytkownika</source>
            <extracomment>Operation terminated by user</extracomment>
            <translation>Процесс прерван пользователем</translation>
        </message>
        <message id="kCatOutputs">
            <source>Wyjścia</source>
            <extracomment>Outputs</extracomment>
            <translation>Выходы</translation>
        </message>
        <message id="kCatInputs">
            <source>Wejścia</source>
            <extracomment>Inputs</extracomment>
            <translation>Входы</translation>
        </message>
        <message id="kCatDoor">
            <source>Przejście</source>
            <extracomment>Door</extracomment>
            <translation>Проход</translation>
        </message>
        <message id="kCatOptions">
            <source>Opcje</source>
            <extracomment>Options</extracomment>
            <translation>Опции</translation>
        </message>
        <message id="kCatLcd">
            <source>LCD</source>
            <extracomment>LCD</extracomment>
            <translation>LCD</translation>
        </message>
        <message id="kCatKeypad">
            <source>Sposób dostępu z terminala</source>
            <extracomment>Access method from keypad</extracomment>
            <translation>Способ доступа с терминала</translation>
        </message>
        <message id="kCatDst">
            <source>Czas letni/zimowy:</source>
            <extracomment>Summer time (DST):</extracomment>
            <translation>Летнее/зимнее время:</translation>
        </message>
        <message id="kCatTransmission">
            <source>Format transmisji</source>
            <extracomment>Transmission format</extracomment>
            <translation>Формат передачи</translation>
        </message>
        <message id="kRowDaily">
            <source>Sch. dzienny </source>
            <extracomment>Daily sch. </extracomment>
            <translation>Дн. расп. </translation>
        </message>
        <message id="kRowWeekly">
            <source>Schem. tyg. </source>
            <extracomment>Weekly sch. </extracomment>
            <translation>Нед. расп. </translation>
        </message>
        <message id="kRowException">
            <source>Wyjątek</source>
            <extracomment>Exception</extracomment>
            <translation>Исключение</translation>
        </message>
        <message id="kCompareTitle">
            <source>Porównanie danych</source>
            <extracomment>Data comparison</extracomment>
            <translation>Сравнение данных</translation>
        </message>
        <message id="kLackOfSync">
            <source>Brak synchronizacji danych!</source>
            <extracomment>Lack of data synchronization!</extracomment>
            <translation>Данные не синхронизированы!</translation>
        </message>
        <message id="kOutOfStepHint">
            <source>Dane tych modułów różnią się od danych programu: „Komparacja” porównuje je. Zdarzenia są pobierane bez przerwy.</source>
            <extracomment>The data of these modules differ from the program's: &quot;Comparison&quot; compares them. Events are fetched without a break.</extracomment>
            <translation>Данные этих модулей отличаются от данных программы: &quot;Сравнение&quot; сравнивает их. События загружаются непрерывно.</translation>
        </message>
        <message id="kUserConflictRow">
            <source>Użytk.    %00000.5d</source>
            <extracomment>User   %00000.5d </extracomment>
            <translation>Польз.    %00000.5d</translation>
        </message>
        <message id="kProgressAbort">
            <source>Przerwij</source>
            <extracomment>Abort</extracomment>
            <translation>Прервать</translation>
        </message>
        <message id="kProgressTracking">
            <source>Śledzenie</source>
            <extracomment>Tracking</extracomment>
            <translation>Отслеживание</translation>
        </message>
        <message id="kProgressColModule">
            <source>Moduł</source>
            <extracomment>Module</extracomment>
            <translation>Модуль</translation>
        </message>
        <message id="kProgressColState">
            <source>Stan procesu</source>
            <extracomment>Process state</extracomment>
            <translation>Состояние процесса</translation>
        </message>
        <message id="kProgressOk">
            <source>OK</source>
            <extracomment>OK</extracomment>
            <translation>OK</translation>
        </message>
        <message id="kAutoAccept">
            <source>Automatycznie akceptuj</source>
            <extracomment>Accept automatically</extracomment>
            <translation>Принимать автоматически</translation>
        </message>
        <message id="kAutoPresence">
            <source>Obecność w kontrolerze</source>
            <extracomment>Presence in controller</extracomment>
            <translation>Присутствие в контроллере</translation>
        </message>
        <message id="kAutoCard">
            <source>Kartę/pastylkę</source>
            <extracomment>Card/iButton</extracomment>
            <translation>Карту/iButton</translation>
        </message>
        <message id="kAutoCode">
            <source>Kod</source>
            <extracomment>Code</extracomment>
            <translation>Код</translation>
        </message>
        <message id="kNoneChosen">
            <source>Nie wybrano żadnej opcji</source>
            <extracomment>No any selected  options</extracomment>
            <translation>Не выбрано ни одной опции</translation>
        </message>
        <message id="kSearchTitle">
            <source>Wyszukiwanie modułów kontrolera przejścia</source>
            <extracomment>Search for door controller modules</extracomment>
            <translation>Поиск модулей контроллера прохода</translation>
        </message>
        <message id="kSearchFoundCount">
            <source>Liczba wykrytych modułów:</source>
            <extracomment>Number of detected modules:</extracomment>
            <translation>Количество найденных модулей:</translation>
        </message>
        <message id="kSearchAbort">
            <source>Przerwij</source>
            <extracomment>Abort</extracomment>
            <translation>Прервать</translation>
        </message>
        <message id="kSearchCancel">
            <source>Anuluj</source>
            <extracomment>Cancel</extracomment>
            <translation>Отмена</translation>
        </message>
        <message id="kSearchSummary">
            <source>Znaleziono modułów: %d (nowe: %d, z tego systemu: %d, obce: %d); nie odpowiada: %d.</source>
            <extracomment>Modules found: %d (new: %d, of this system: %d, foreign: %d); not answering: %d.</extracomment>
            <translation>Найдено модулей: %d (новые: %d, из этой системы: %d, чужие: %d); не отвечает: %d.</translation>
        </message>
        <message id="kSearchSummaryNoSystem">
            <source>Znaleziono modułów: %d (nowe: %d, zarejestrowane w systemie: %d); nie odpowiada: %d.</source>
            <extracomment>Modules found: %d (new: %d, registered in the system: %d); not answering: %d.</extracomment>
            <translation>Найдено модулей: %d (новые: %d, зарегистрированные в системе: %d); не отвечает: %d.</translation>
        </message>
        <message id="kStructTitle">
            <source>Lista modułów</source>
            <extracomment>Modules list</extracomment>
            <translation>Список модулей</translation>
        </message>
        <message id="kStructColNo">
            <source>Lp.</source>
            <extracomment>No.</extracomment>
            <translation>№</translation>
        </message>
        <message id="kStructColAddress">
            <source>Adres</source>
            <extracomment>Address</extracomment>
            <translation>Адрес</translation>
        </message>
        <message id="kStructColName">
            <source>Nazwa modułu</source>
            <extracomment>Module name</extracomment>
            <translation>Имя модуля</translation>
        </message>
        <message id="kStructHintNoLink">
            <source>Brak komunikacji z modułem</source>
            <extracomment>Lack of communication with the module</extracomment>
            <translation>Нет связи с модулем</translation>
        </message>
        <message id="kStructHintNotRegistered">
            <source>Moduł nie jest zarejestrowany</source>
            <extracomment>Module is not registered</extracomment>
            <translation>Модуль не зарегистрирован</translation>
        </message>
        <message id="kStructHintDifferentData">
            <source>Różne dane</source>
            <extracomment>Different data</extracomment>
            <translation>Разные данные</translation>
        </message>
        <message id="kStructHintPcOptions">
            <source>Zmieniono opcje w programie</source>
            <extracomment>Options have been changed in program</extracomment>
            <translation>Опции изменены в программе</translation>
        </message>
        <message id="kStructModuleTime">
            <source>Czas modułu</source>
            <extracomment>Module time</extracomment>
            <translation>Время модуля</translation>
        </message>
        <message id="kStructInvalidAddress">
            <source>Niepoprawny adres urządzenia</source>
            <extracomment>Invalid device address</extracomment>
            <translation>Неверный адрес устройства</translation>
        </message>
        <message id="kStructAddressTaken">
            <source>Urządzenie o podanym adresie już istnieje</source>
            <extracomment>Device with specified address already exist</extracomment>
            <translation>Устройство с указанным адресом уже существует</translation>
        </message>
        <message id="kStructAskRemove">
            <source>Czy chcesz usunąć urządzenie?</source>
            <extracomment>Do you want to remove device?</extracomment>
            <translation>Удалить устройство?</translation>
        </message>
        <message id="kStructAskRead">
            <source>Czy odczytać opcje z modułu?</source>
            <extracomment>Read options from modules?</extracomment>
            <translation>Прочитать опции из модуля?</translation>
        </message>
        <message id="kStructPortError">
            <source>Błąd otwarcia portu </source>
            <extracomment>Port opening error </extracomment>
            <translation>Ошибка открытия порта </translation>
        </message>
        <message id="kStructAskAddress">
            <source>Podaj adres dla nowego urządzenia</source>
            <extracomment>Enter address for new device</extracomment>
            <translation>Укажите адрес нового устройства</translation>
        </message>
        <message id="kStructHintPcSchedules">
            <source>Zmieniono harmonogramy w programie</source>
            <extracomment>Schedules have been modyfied in program</extracomment>
            <translation>Расписания изменены в программе</translation>
        </message>
        <message id="kStructHintPcUsers">
            <source>Zmieniono dane użytkowników w programie</source>
            <extracomment>Users data have been modyfied in program</extracomment>
            <translation>Данные пользователей изменены в программе</translation>
        </message>
        <message id="kStructHintModuleOptions">
            <source>Zmieniono opcje modułu</source>
            <extracomment>Module options changed</extracomment>
            <translation>Опции модуля изменены</translation>
        </message>
        <message id="kStructHintModuleUsers">
            <source>Zmieniono dane użytkowników modułu</source>
            <extracomment>The module's user data were changed</extracomment>
            <translation>Данные пользователей модуля изменены</translation>
        </message>
        <message id="kStructHintLastConnection">
            <source>Ostanie połączenie</source>
            <extracomment>Last connection</extracomment>
            <translation>Последнее соединение</translation>
        </message>
        <message id="kStructAskWrite">
            <source>Czy zapisać opcje do modułu?</source>
            <extracomment>Save options to modules?</extracomment>
            <translation>Записать опции в модуль?</translation>
        </message>
        <message id="kActAdd">
            <source>Dodaj</source>
            <extracomment>Add</extracomment>
            <translation>Добавить</translation>
        </message>
        <message id="kActAddHint">
            <source>Dodanie nowego modułu</source>
            <extracomment>Add a new module</extracomment>
            <translation>Добавление нового модуля</translation>
        </message>
        <message id="kActRemove">
            <source>Usuń</source>
            <extracomment>Remove</extracomment>
            <translation>Удалить</translation>
        </message>
        <message id="kActReadHint">
            <source>Odczyt opcji z wybranego modułu</source>
            <extracomment>Read the options of the selected module</extracomment>
            <translation>Чтение опций из выбранного модуля</translation>
        </message>
        <message id="kActWriteHint">
            <source>Zapis opcji do wybranego modułu</source>
            <extracomment>Write the options to the selected module</extracomment>
            <translation>Запись опций в выбранный модуль</translation>
        </message>
        <message id="kActCopy">
            <source>Kopiuj moduł</source>
            <extracomment>Copy module</extracomment>
            <translation>Копировать модуль</translation>
        </message>
        <message id="kActRegister">
            <source>Rejestruj moduł</source>
            <extracomment>Register module</extracomment>
            <translation>Зарегистрировать модуль</translation>
        </message>
        <message id="kActRegisterAll">
            <source>Rejestruj wszystkie moduły</source>
            <extracomment>Register all modules</extracomment>
            <translation>Зарегистрировать все модули</translation>
        </message>
        <message id="kActSearchHint">
            <source>Szukanie nowych modułów kontroli dostępu</source>
            <extracomment>Search for new access control modules</extracomment>
            <translation>Поиск новых модулей контроля доступа</translation>
        </message>
        <message id="kActSetClock">
            <source>Ustaw czas</source>
            <extracomment>Set time</extracomment>
            <translation>Установить время</translation>
        </message>
        <message id="kActSetClockHint">
            <source>Przesłanie do modułu czasu z programu</source>
            <extracomment>Send the program's time to the module</extracomment>
            <translation>Передача в модуль времени из программы</translation>
        </message>
        <message id="kActUnblock">
            <source>Odblokuj</source>
            <extracomment>Unblock</extracomment>
            <translation>Разблокировать</translation>
        </message>
        <message id="kActControl">
            <source>Kontroluj</source>
            <extracomment>Control</extracomment>
            <translation>Управлять</translation>
        </message>
        <message id="kActDefaults">
            <source>Opcje domyślne</source>
            <extracomment>Set default</extracomment>
            <translation>Опции по умолчанию</translation>
        </message>
        <message id="kActDefaultsHint">
            <source>Ustawienie wartości domyślnych</source>
            <extracomment>Set the default values</extracomment>
            <translation>Установка значений по умолчанию</translation>
        </message>
        <message id="kActEventsHint">
            <source>Zdarzenia z wybranego modułu</source>
            <extracomment>Events of the selected module</extracomment>
            <translation>События выбранного модуля</translation>
        </message>
        <message id="kActModuleStateHint">
            <source>Stany alarmowe</source>
            <extracomment>Alarm states</extracomment>
            <translation>Тревожные состояния</translation>
        </message>
        <message id="kActComparison">
            <source>Komparacja</source>
            <extracomment>Comparison</extracomment>
            <translation>Сравнение</translation>
        </message>
        <message id="kCopyFrom">
            <source>Kopiowanie parametrów z urządzenia %s do:</source>
            <extracomment>Copy parameters from device %s to:</extracomment>
            <translation>Копирование параметров с устройства %s в:</translation>
        </message>
        <message id="kCopyAskExisting">
            <source>Urządzenie o podanym adresie już istniejeCzy zmienić parametry tego urządzenia?</source>
            <extracomment>A device with this address already exists
Change the parameters of that device?</extracomment>
            <translation>Устройство с указанным адресом уже существует
Изменить параметры этого устройства?</translation>
        </message>
        <message id="kRegAskFactory">
            <source>Wykryto moduł kontrolera przejścia z ustawieniami fabrycznymi.Czy dodać go do systemu?</source>
            <extracomment>An access controller module with factory settings was found.
Add it to the system?</extracomment>
            <translation>Обнаружен модуль контроллера прохода с заводскими настройками.
Добавить его в систему?</translation>
        </message>
        <message id="kRegAskForeign">
            <source>Wykryty moduł należy do innej konfiguracji.Czy ustawić wartości domyślne i dodać go do obecnej struktury?Ustawienie wartości domyślnych spowoduje utratę danych zapisanych w module.</source>
            <extracomment>The module found belongs to another configuration.
Set the default values and add it to the present structure?
Setting the default values will erase the data stored in the module.</extracomment>
            <translation>Обнаруженный модуль принадлежит другой конфигурации.
Установить значения по умолчанию и добавить его в текущую структуру?
Установка значений по умолчанию приведет к потере данных, записанных в модуле.</translation>
        </message>
        <message id="kRegAskSerialDiffers">
            <source>Moduł o takim adresie jest już zarejestrowany!Jeśli chcesz zastąpić zainstalowany już moduł wykrytym urządzeniem muszą w nim zostać ustawione wartości domyślne.Czy ustawić wartości domyślne i dodać wykryty moduł?</source>
            <extracomment>A module with this address is already registered!
To replace the installed module with the device found, 
the default values must be set in it.
Set the default values and add the module found?</extracomment>
            <translation>Модуль с таким адресом уже зарегистрирован!
Если вы хотите заменить уже установленный модуль обнаруженным устройством, 
в нем должны быть установлены значения по умолчанию.
Установить значения по умолчанию и добавить обнаруженный модуль?</translation>
        </message>
        <message id="kRegAskNotRegistered">
            <source>Ten moduł nie jest jeszcze zarejestrowanyCzy dokonać jego rejestracji?</source>
            <extracomment>This module is not registered yet
Register it?</extracomment>
            <translation>Этот модуль еще не зарегистрирован
Зарегистрировать его?</translation>
        </message>
        <message id="kAskDefaults">
            <source>Czy chcesz ustawić parametry domyślne?</source>
            <extracomment>Do you want to set default parameters?</extracomment>
            <translation>Установить параметры по умолчанию?</translation>
        </message>
        <message id="kRegAllWarning">
            <source>W modułach, które posiadają inny identyfikator systemu, zostaną skasowane wszystkie dane.Zostaną przywrócone ustawienia fabryczne.</source>
            <extracomment>All data will be erased in the modules that have another system identifier.
The factory settings will be restored.</extracomment>
            <translation>В модулях с другим идентификатором системы будут удалены все данные.
Будут восстановлены заводские настройки.</translation>
        </message>
        <message id="kRegAllAsk">
            <source>Czy zarejestrować wszystkie moduły?</source>
            <extracomment>Register all modules?</extracomment>
            <translation>Зарегистрировать все модули?</translation>
        </message>
        <message id="kDoorAskOff">
            <source>Czy na pewno wyłączyć odblokowanie przejścia?</source>
            <extracomment>End the door unblocking?</extracomment>
            <translation>Действительно выключить разблокировку прохода?</translation>
        </message>
        <message id="kDoorAskOn">
            <source>Czy na pewno włączyć odblokowanie przejścia?</source>
            <extracomment>Start the door unblocking?</extracomment>
            <translation>Действительно включить разблокировку прохода?</translation>
        </message>
        <message id="kFirmwareDiffers">
            <source>Różne wersje oprogramowania modułów!</source>
            <extracomment>Different versions of modules firmware</extracomment>
            <translation>Разные версии микропрограммы модулей!</translation>
        </message>
        <message id="kLoadingModules">
            <source>Trwa ładowanie danych</source>
            <extracomment>Loading data</extracomment>
            <translation>Загрузка данных</translation>
        </message>
        <message id="kVoltage">
            <source>Napięcie %s V DC</source>
            <extracomment>Voltage %s V DC</extracomment>
            <translation>Напряжение %s В DC</translation>
        </message>
        <message id="kCardReader">
            <source>Czytnik kart</source>
            <extracomment>The card reader</extracomment>
            <translation>Считыватель карт</translation>
        </message>
        <message id="kLastWriteDone">
            <source> %s wykonano zapis danych do modułu</source>
            <extracomment> %s data written in module</extracomment>
            <translation> %s выполнена запись данных в модуль</translation>
        </message>
        <message id="kLastReadDone">
            <source> %s wykonano odczyt danych z modułu</source>
            <extracomment> %s data read from module</extracomment>
            <translation> %s выполнено чтение данных из модуля</translation>
        </message>
        <message id="kCmpOptionsPanel">
            <source>Porównanie opcji</source>
            <extracomment>Options comparison</extracomment>
            <translation>Сравнение опций</translation>
        </message>
        <message id="kCmpSchedulesPanel">
            <source>Porównanie harmonogramów</source>
            <extracomment>Schedules comparison</extracomment>
            <translation>Сравнение расписаний</translation>
        </message>
        <message id="kCmpUsersPanel">
            <source>Porównanie danych użytkowników</source>
            <extracomment>Users data comparison</extracomment>
            <translation>Сравнение данных пользователей</translation>
        </message>
        <message id="kCmpColProgram">
            <source>Dane programu</source>
            <extracomment>Program data</extracomment>
            <translation>Данные программы</translation>
        </message>
        <message id="kCmpColDiff">
            <source>&lt;&gt;</source>
            <extracomment>&lt;&gt;</extracomment>
            <translation>&lt;&gt;</translation>
        </message>
        <message id="kCmpColModule">
            <source>Dane modułu</source>
            <extracomment>Module data</extracomment>
            <translation>Данные модуля</translation>
        </message>
        <message id="kCmpDetails">
            <source>Szczegóły</source>
            <extracomment>Details</extracomment>
            <translation>Подробности</translation>
        </message>
        <message id="kCmpToProgram">
            <source>Do programu</source>
            <extracomment>To the program</extracomment>
            <translation>В программу</translation>
        </message>
        <message id="kCmpToModule">
            <source>Do modułu</source>
            <extracomment>To the module</extracomment>
            <translation>В модуль</translation>
        </message>
        <message id="kCmpAllToProgram">
            <source>Wszystkie do programu</source>
            <extracomment>All to the program</extracomment>
            <translation>Все в программу</translation>
        </message>
        <message id="kCmpAllToModule">
            <source>Wszystkie do modułu</source>
            <extracomment>All to the module</extracomment>
            <translation>Все в модуль</translation>
        </message>
        <message id="kNonSyncRefresh">
            <source>Odśwież</source>
            <extracomment>Refresh</extracomment>
            <translation>Обновить</translation>
        </message>
        <message id="kNonSyncCompare">
            <source>Komparacja</source>
            <extracomment>Comparison</extracomment>
            <translation>Сравнение</translation>
        </message>
        <message id="kNonSyncColAddress">
            <source>Adr.</source>
            <extracomment>Addr.</extracomment>
            <translation>Адр.</translation>
        </message>
        <message id="kRegisterWarning">
            <source>W modułach, które posiadają inny identyfikator systemu, zostaną skasowane wszystkie dane.Zostaną przywrócone ustawienia fabryczne.</source>
            <extracomment>All data will be erased in the modules that have another system identifier.
The factory settings will be restored.</extracomment>
            <translation>В модулях с другим идентификатором системы будут удалены все данные.
Будут восстановлены заводские настройки.</translation>
        </message>
        <message id="kRegisterModuleAsk">
            <source>Czy zarejestrować moduł %s?</source>
            <extracomment>Register module %s?</extracomment>
            <translation>Зарегистрировать модуль %s?</translation>
        </message>
        <message id="kRegisterYes">
            <source>Tak</source>
            <extracomment>Yes</extracomment>
            <translation>Да</translation>
        </message>
        <message id="kRegisterYesToAll">
            <source>Tak na wszystkie</source>
            <extracomment>Yes to all</extracomment>
            <translation>Да для всех</translation>
        </message>
        <message id="kRegisterSkip">
            <source>Pomiń</source>
            <extracomment>Skip</extracomment>
            <translation>Пропустить</translation>
        </message>
        <message id="kRegisterNo">
            <source>Nie</source>
            <extracomment>No</extracomment>
            <translation>Нет</translation>
        </message>
        <message id="kRegisterAskAll">
            <source>Czy zarejestrować wszystkie moduły?</source>
            <extracomment>Register all modules?</extracomment>
            <translation>Зарегистрировать все модули?</translation>
        </message>
        <message id="kRegisterSkipped">
            <source>Pominięto rejestrację modułu</source>
            <extracomment>Module registration skipped</extracomment>
            <translation>Регистрация модуля пропущена</translation>
        </message>
        <message id="kPanelTabGeneral">
            <source>Ogólne</source>
            <extracomment>General</extracomment>
            <translation>Общие</translation>
        </message>
        <message id="kPanelTabOutputs">
            <source>Wyjścia</source>
            <extracomment>Outputs</extracomment>
            <translation>Выходы</translation>
        </message>
        <message id="kPanelTabDoor">
            <source>Przejście</source>
            <extracomment>Door</extracomment>
            <translation>Проход</translation>
        </message>
        <message id="kPanelTabAdditional">
            <source>Dodatkowe</source>
            <extracomment>Additional</extracomment>
            <translation>Дополнительно</translation>
        </message>
        <message id="kPanelTabLcd">
            <source>LCD</source>
            <extracomment>LCD</extracomment>
            <translation>LCD</translation>
        </message>
        <message id="kPanelTabSummer">
            <source>Czas letni</source>
            <extracomment>Summer time</extracomment>
            <translation>Летнее время</translation>
        </message>
        <message id="kPanelDescription">
            <source>Opis</source>
            <extracomment>Description</extracomment>
            <translation>Описание</translation>
        </message>
        <message id="kPanelInputs">
            <source>Wejścia</source>
            <extracomment>Inputs</extracomment>
            <translation>Входы</translation>
        </message>
        <message id="kPanelInputN">
            <source>Wejście %d</source>
            <extracomment>Input %d</extracomment>
            <translation>Вход %d</translation>
        </message>
        <message id="kPanelNormallyOpen">
            <source>NO</source>
            <extracomment>NO</extracomment>
            <translation>NO</translation>
        </message>
        <message id="kPanelNormallyClosed">
            <source>NC</source>
            <extracomment>NC</extracomment>
            <translation>NC</translation>
        </message>
        <message id="kPanelSensitivity">
            <source>Czułość</source>
            <extracomment>Sensitivity</extracomment>
            <translation>Чувствительность</translation>
        </message>
        <message id="kPanelOutputN">
            <source>Wyjście %d</source>
            <extracomment>Output %d</extracomment>
            <translation>Выход %d</translation>
        </message>
        <message id="kPanelOutputTime">
            <source>Czas działania</source>
            <extracomment>Operating time</extracomment>
            <translation>Время срабатывания</translation>
        </message>
        <message id="kPanelSeconds">
            <source>sekundy</source>
            <extracomment>seconds</extracomment>
            <translation>секунды</translation>
        </message>
        <message id="kPanelMinutes">
            <source>minuty</source>
            <extracomment>minutes</extracomment>
            <translation>минуты</translation>
        </message>
        <message id="kPanelPolarity">
            <source>Odwrócona polaryzacja</source>
            <extracomment>Reversed polarity</extracomment>
            <translation>Обратная полярность</translation>
        </message>
        <message id="kPanelTriggerFirst">
            <source>Wejście siłowe</source>
            <extracomment>Forced entry</extracomment>
            <translation>Взлом</translation>
        </message>
        <message id="kPanelTrigger1">
            <source>Zbyt długo otwarte drzwi</source>
            <extracomment>Door open too long</extracomment>
            <translation>Слишком долго открытая дверь</translation>
        </message>
        <message id="kPanelTrigger2">
            <source>Skanowanie</source>
            <extracomment>Scanning</extracomment>
            <translation>Сканирование</translation>
        </message>
        <message id="kPanelTrigger3">
            <source>Brak obecności terminala</source>
            <extracomment>No terminal presence</extracomment>
            <translation>Отсутствие терминала</translation>
        </message>
        <message id="kPanelTrigger4">
            <source>Stan drzwi</source>
            <extracomment>Door state</extracomment>
            <translation>Состояние двери</translation>
        </message>
        <message id="kPanelTrigger5">
            <source>Sygnał dzwonka</source>
            <extracomment>Bell signal</extracomment>
            <translation>Сигнал звонка</translation>
        </message>
        <message id="kPanelTrigger6">
            <source>Brak zasilania AC</source>
            <extracomment>AC power loss</extracomment>
            <translation>Нет питания AC</translation>
        </message>
        <message id="kPanelTrigger7">
            <source>Niski stan akumulatora</source>
            <extracomment>Low battery</extracomment>
            <translation>Низкий заряд аккумулятора</translation>
        </message>
        <message id="kPanelTrigger8">
            <source>Otwarte drzwi</source>
            <extracomment>Door open</extracomment>
            <translation>Открытая дверь</translation>
        </message>
        <message id="kPanelTrigger9">
            <source>Sabotaż</source>
            <extracomment>Tamper</extracomment>
            <translation>Саботаж</translation>
        </message>
        <message id="kPanelTrigger10">
            <source>Dostęp z terminala A</source>
            <extracomment>Access from terminal A</extracomment>
            <translation>Доступ с терминала A</translation>
        </message>
        <message id="kPanelTrigger11">
            <source>Dostęp z terminala B</source>
            <extracomment>Access from terminal B</extracomment>
            <translation>Доступ с терминала B</translation>
        </message>
        <message id="kPanelAccessTime">
            <source>Czas dostępu [s]</source>
            <extracomment>Access time [s]</extracomment>
            <translation>Время доступа [с]</translation>
        </message>
        <message id="kPanelDoorOpenTime">
            <source>Maksymalny czas otwarcia drzwi [s]</source>
            <extracomment>Maximum door open time [s]</extracomment>
            <translation>Макс. время открытия двери [с]</translation>
        </message>
        <message id="kPanelRelayOffOpening">
            <source>Wyłącz przekaźnik po otwarciu drzwi</source>
            <extracomment>Switch the relay off when the door opens</extracomment>
            <translation>Выключить реле после открытия двери</translation>
        </message>
        <message id="kPanelRelayOffClosing">
            <source>Wyłącz przekaźnik po zamknięciu drzwi</source>
            <extracomment>Switch the relay off when the door closes</extracomment>
            <translation>Выключить реле после закрытия двери</translation>
        </message>
        <message id="kPanelUnblocking">
            <source>Odblokowanie przejścia</source>
            <extracomment>Door unblocking</extracomment>
            <translation>Разблокировка прохода</translation>
        </message>
        <message id="kPanelBlocking">
            <source>Zablokowanie przejścia</source>
            <extracomment>Door blocking</extracomment>
            <translation>Блокировка прохода</translation>
        </message>
        <message id="kPanelByTime">
            <source>Czas</source>
            <extracomment>Time</extracomment>
            <translation>Время</translation>
        </message>
        <message id="kPanelBySchedule">
            <source>Harmonogram</source>
            <extracomment>Schedule</extracomment>
            <translation>Расписание</translation>
        </message>
        <message id="kPanelStart">
            <source>Początek</source>
            <extracomment>Start</extracomment>
            <translation>Начало</translation>
        </message>
        <message id="kPanelEnd">
            <source>Koniec</source>
            <extracomment>End</extracomment>
            <translation>Конец</translation>
        </message>
        <message id="kPanelDoorStatusControl">
            <source>Kontrola czujnika otwarcia drzwi</source>
            <extracomment>Door open sensor check</extracomment>
            <translation>Контроль датчика открытия двери</translation>
        </message>
        <message id="kPanelUnauthorisedEvent">
            <source>Zdarzenie przy otwarciu bez autoryzacji</source>
            <extracomment>Event on opening without authorisation</extracomment>
            <translation>Событие при открытии без авторизации</translation>
        </message>
        <message id="kPanelUnauthorisedAlarm">
            <source>Alarm przy otwarciu bez autoryzacji</source>
            <extracomment>Alarm on opening without authorisation</extracomment>
            <translation>Тревога при открытии без авторизации</translation>
        </message>
        <message id="kPanelAntiScanner">
            <source>Antyskaner</source>
            <extracomment>Anti-scanner</extracomment>
            <translation>Антисканер</translation>
        </message>
        <message id="kPanelPresenceA">
            <source>Kontrola obecności terminala A</source>
            <extracomment>Presence control of terminal A</extracomment>
            <translation>Контроль присутствия терминала A</translation>
        </message>
        <message id="kPanelPresenceB">
            <source>Kontrola obecności terminala B</source>
            <extracomment>Presence control of terminal B</extracomment>
            <translation>Контроль присутствия терминала B</translation>
        </message>
        <message id="kPanelAntiPassback">
            <source>Anti-passback</source>
            <extracomment>Anti-passback</extracomment>
            <translation>Anti-passback</translation>
        </message>
        <message id="kPanelEventOnly">
            <source>Tylko zdarzenie</source>
            <extracomment>Event only</extracomment>
            <translation>Только событие</translation>
        </message>
        <message id="kPanelDailyReset">
            <source>Codzienne kasowanie</source>
            <extracomment>Daily reset</extracomment>
            <translation>Ежедневный сброс</translation>
        </message>
        <message id="kPanelTimePattern">
            <source>Wzorzec czasu</source>
            <extracomment>Time pattern</extracomment>
            <translation>Эталон времени</translation>
        </message>
        <message id="kPanelTimePatternTaken">
            <source>Opcja jest już załączona w module o adresie </source>
            <extracomment>The option is already switched on in the module of address </extracomment>
            <translation>Опция уже включена в модуле с адресом </translation>
        </message>
        <message id="kPanelTimePatternAsk">
            <source>Czy wyłączyć tę opcję w innych modułach?</source>
            <extracomment>Switch this option off in the other modules?</extracomment>
            <translation>Выключить эту опцию в других модулях?</translation>
        </message>
        <message id="kPanelAcLossDelay">
            <source>Opóźnienie zgłoszenia braku zasilania AC [min]</source>
            <extracomment>AC power loss report delay [min]</extracomment>
            <translation>Задержка сообщения о пропадании питания AC [мин]</translation>
        </message>
        <message id="kPanelClockCorrection">
            <source>Korekcja zegara [s]</source>
            <extracomment>Clock correction [s]</extracomment>
            <translation>Коррекция часов [с]</translation>
        </message>
        <message id="kPanelOnDutyPassage">
            <source>Przejście dyżurne</source>
            <extracomment>On-duty passage</extracomment>
            <translation>Дежурный проход</translation>
        </message>
        <message id="kPanelNameOnLcd">
            <source>Nazwa użytkownika na LCD</source>
            <extracomment>User name on the LCD</extracomment>
            <translation>Имя пользователя на LCD</translation>
        </message>
        <message id="kPanelNameOnSecondLcd">
            <source>Nazwa użytkownika na drugim LCD</source>
            <extracomment>User name on the second LCD</extracomment>
            <translation>Имя пользователя на втором LCD</translation>
        </message>
        <message id="kPanelTimeFormat">
            <source>Format czasu</source>
            <extracomment>Time format</extracomment>
            <translation>Формат времени</translation>
        </message>
        <message id="kPanelTimeFormatFirst">
            <source>gg:mm</source>
            <extracomment>hh:mm</extracomment>
            <translation>чч:мм</translation>
        </message>
        <message id="kPanelTimeFormat1">
            <source>gg:mm:ss</source>
            <extracomment>hh:mm:ss</extracomment>
            <translation>чч:мм:сс</translation>
        </message>
        <message id="kPanelTimeFormat2">
            <source>dd mmm rr, gg:mm</source>
            <extracomment>dd mmm yy, hh:mm</extracomment>
            <translation>дд ммм гг, чч:мм</translation>
        </message>
        <message id="kPanelTimeFormat3">
            <source>dd mmm, gg:mm:ss</source>
            <extracomment>dd mmm, hh:mm:ss</extracomment>
            <translation>дд ммм, чч:мм:сс</translation>
        </message>
        <message id="kPanelTimeFormat4">
            <source>dd.mm.rr, gg:mm</source>
            <extracomment>dd.mm.yy, hh:mm</extracomment>
            <translation>дд.мм.гг, чч:мм</translation>
        </message>
        <message id="kPanelTimeFormat5">
            <source>dd.mm.rrrr, gg:mm</source>
            <extracomment>dd.mm.yyyy, hh:mm</extracomment>
            <translation>дд.мм.гггг, чч:мм</translation>
        </message>
        <message id="kPanelTimeFormat6">
            <source>DoW dd mmm, gg:mm</source>
            <extracomment>DoW dd mmm, hh:mm</extracomment>
            <translation>ДН дд ммм, чч:мм</translation>
        </message>
        <message id="kPanelBacklightA">
            <source>Podświetlenie A</source>
            <extracomment>Backlight A</extracomment>
            <translation>Подсветка A</translation>
        </message>
        <message id="kPanelBacklightB">
            <source>Podświetlenie B</source>
            <extracomment>Backlight B</extracomment>
            <translation>Подсветка B</translation>
        </message>
        <message id="kPanelBacklightFirst">
            <source>Wyłączone</source>
            <extracomment>Off</extracomment>
            <translation>Выключена</translation>
        </message>
        <message id="kPanelBacklight1">
            <source>Auto</source>
            <extracomment>Auto</extracomment>
            <translation>Авто</translation>
        </message>
        <message id="kPanelBacklight2">
            <source>Stałe</source>
            <extracomment>Permanent</extracomment>
            <translation>Постоянная</translation>
        </message>
        <message id="kPanelKeypad">
            <source>Dostęp z klawiatury</source>
            <extracomment>Keypad access</extracomment>
            <translation>Доступ с клавиатуры</translation>
        </message>
        <message id="kPanelKeypadFirst">
            <source>Karta lub kod</source>
            <extracomment>Card or code</extracomment>
            <translation>Карта или код</translation>
        </message>
        <message id="kPanelKeypad1">
            <source>Tylko karta</source>
            <extracomment>Card only</extracomment>
            <translation>Только карта</translation>
        </message>
        <message id="kPanelKeypad2">
            <source>Tylko kod</source>
            <extracomment>Code only</extracomment>
            <translation>Только код</translation>
        </message>
        <message id="kPanelKeypad3">
            <source>Karta i kod</source>
            <extracomment>Card and code</extracomment>
            <translation>Карта и код</translation>
        </message>
        <message id="kPanelTransmission">
            <source>Format transmisji</source>
            <extracomment>Transmission format</extracomment>
            <translation>Формат передачи</translation>
        </message>
        <message id="kPanelTerminalA">
            <source>Terminal A</source>
            <extracomment>Terminal A</extracomment>
            <translation>Терминал A</translation>
        </message>
        <message id="kPanelTerminalB">
            <source>Terminal B</source>
            <extracomment>Terminal B</extracomment>
            <translation>Терминал B</translation>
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
            <translation>Режим</translation>
        </message>
        <message id="kPanelSummerModeFirst">
            <source>Bez korekty</source>
            <extracomment>No correction</extracomment>
            <translation>Без коррекции</translation>
        </message>
        <message id="kPanelSummerMode1">
            <source>Według zasad UE</source>
            <extracomment>By EU rules</extracomment>
            <translation>По правилам ЕС</translation>
        </message>
        <message id="kPanelSummerMode2">
            <source>O jedną godzinę według dat</source>
            <extracomment>By one hour on dates</extracomment>
            <translation>На один час по датам</translation>
        </message>
        <message id="kPanelSummerMode3">
            <source>O dwie godziny według dat</source>
            <extracomment>By two hours on dates</extracomment>
            <translation>На два часа по датам</translation>
        </message>
        <message id="kPanelSummerStart">
            <source>Początek (dd.mm)</source>
            <extracomment>Start (dd.mm)</extracomment>
            <translation>Начало (дд.мм)</translation>
        </message>
        <message id="kPanelSummerEnd">
            <source>Koniec (dd.mm)</source>
            <extracomment>End (dd.mm)</extracomment>
            <translation>Конец (дд.мм)</translation>
        </message>
        <message id="kPanelInputItemFormat">
            <source>%00.2d:%s</source>
            <extracomment>%00.2d:%s</extracomment>
            <translation>%00.2d:%s</translation>
        </message>
        <message id="kPanelInputTypeFirst">
            <source>Niewykorzystane</source>
            <extracomment>Disabled</extracomment>
            <translation>Не используется</translation>
        </message>
        <message id="kPanelInputType1">
            <source>Czujnik otwarcia drzwi</source>
            <extracomment>Door status control</extracomment>
            <translation>Датчик открытия двери</translation>
        </message>
        <message id="kPanelInputType2">
            <source>Przycisk otwarcia</source>
            <extracomment>Unlock button</extracomment>
            <translation>Кнопка открытия</translation>
        </message>
        <message id="kPanelInputType3">
            <source>Odblokowanie przejścia</source>
            <extracomment>Door unblocking</extracomment>
            <translation>Разблокировка прохода</translation>
        </message>
        <message id="kPanelInputType4">
            <source>Zablokowanie przejścia</source>
            <extracomment>Door blocking</extracomment>
            <translation>Блокировка прохода</translation>
        </message>
        <message id="kPanelInputType5">
            <source>Czujnik śluzy</source>
            <extracomment>Sluice configuration</extracomment>
            <translation>Датчик шлюза</translation>
        </message>
        <message id="kPanelInputType6">
            <source>Pożar - odblokowanie przejścia</source>
            <extracomment>Fire - unblock door</extracomment>
            <translation>Пожар - разблокировка прохода</translation>
        </message>
        <message id="kPanelInputType7">
            <source>Alarm - zablokowanie przejścia</source>
            <extracomment>Alarm - block door</extracomment>
            <translation>Тревога - блокировка прохода</translation>
        </message>
        <message id="kPanelInputType8">
            <source>Sygnał dzwonka</source>
            <extracomment>Bell signal</extracomment>
            <translation>Сигнал звонка</translation>
        </message>
        <message id="kPanelInputType9">
            <source>Informacja 1</source>
            <extracomment>Information 1</extracomment>
            <translation>Информация 1</translation>
        </message>
        <message id="kPanelInputType10">
            <source>Informacja 2</source>
            <extracomment>Information 2</extracomment>
            <translation>Информация 2</translation>
        </message>
        <message id="kPanelInputType11">
            <source>Informacja 3</source>
            <extracomment>Information 3</extracomment>
            <translation>Информация 3</translation>
        </message>
        <message id="kPanelInputType12">
            <source>Informacja 4</source>
            <extracomment>Information 4</extracomment>
            <translation>Информация 4</translation>
        </message>
        <message id="kPanelAdditional">
            <source>Opcje dodatkowe</source>
            <extracomment>Additional options</extracomment>
            <translation>Дополнительные опции</translation>
        </message>
        <message id="kPanelWeekly">
            <source>Harmonogram tygodniowy</source>
            <extracomment>Weekly schedule</extracomment>
            <translation>Недельное расписание</translation>
        </message>
        <message id="kPanelWeeklyItem">
            <source>%d: %s</source>
            <extracomment>%d: %s</extracomment>
            <translation>%d: %s</translation>
        </message>
        <message id="kCompareOptionN">
            <source>Opcja %s</source>
            <extracomment>Option %s</extracomment>
            <translation>Опция %s</translation>
        </message>
        <message id="kCompareByteN">
            <source>Bajt %s</source>
            <extracomment>Byte %s</extracomment>
            <translation>Байт %s</translation>
        </message>
        <message id="kCompareSeconds">
            <source>s</source>
            <extracomment>s</extracomment>
            <translation>с</translation>
        </message>
        <message id="kCompareMinutes">
            <source>min</source>
            <extracomment>min</extracomment>
            <translation>мин</translation>
        </message>
    </context>
    <context>
        <name>users</name>
        <message id="kUsrAdministrator">
            <source>Administrator</source>
            <extracomment>Administrator</extracomment>
            <translation>Administrator</translation>
        </message>
        <message id="kUsrDefaultModuleName">
            <source>Użytk.    %00000.5d</source>
            <extracomment>User   %00000.5d </extracomment>
            <translation>Polz.    %00000.5d</translation>
        </message>
        <message id="kUsrLimitReached">
            <source>Nie można dodać użytkownika.Przekroczono limit użytkowników.</source>
            <extracomment>Cannot add a user.
The user limit has been reached.</extracomment>
            <translation>Невозможно добавить пользователя.
Превышен лимит пользователей.</translation>
        </message>
        <message id="kUsrNewGroupName">
            <source>Nowa grupa </source>
            <extracomment>New group </extracomment>
            <translation>Novaja gruppa </translation>
        </message>
        <message id="kUsrAlreadyExists">
            <source>W systemie już istnieje użytkownik %s%s!</source>
            <extracomment>The user %s%s already exists in the system!</extracomment>
            <translation>В системе уже существует пользователь %s%s!</translation>
        </message>
        <message id="kUsrSaveData">
            <source>Czy zapisać dane?</source>
            <extracomment>Save data?</extracomment>
            <translation>Сохранить данные?</translation>
        </message>
        <message id="kUsrWarning">
            <source>Uwaga!</source>
            <extracomment>Warning!</extracomment>
            <translation>Внимание!</translation>
        </message>
        <message id="kUsrCsvNoHeader">
            <source>Plik nie zawiera wiersza nagłówka</source>
            <extracomment>The file has no header row</extracomment>
            <translation>Файл не содержит строки заголовка</translation>
        </message>
        <message id="kUsrCsvUnknownColumn">
            <source>Nieznana kolumna &quot;%s&quot;</source>
            <extracomment>Unknown column &quot;%s&quot;</extracomment>
            <translation>Неизвестный столбец &quot;%s&quot;</translation>
        </message>
        <message id="kUsrCsvDuplicateColumn">
            <source>Kolumna &quot;%s&quot; występuje dwa razy</source>
            <extracomment>The column &quot;%s&quot; appears twice</extracomment>
            <translation>Столбец &quot;%s&quot; встречается дважды</translation>
        </message>
        <message id="kUsrCsvTooManyCells">
            <source>Więcej komórek niż kolumn nagłówka</source>
            <extracomment>More cells than header columns</extracomment>
            <translation>Ячеек больше, чем столбцов заголовка</translation>
        </message>
        <message id="kUsrCsvNotUtf8">
            <source>Tekst nie jest w kodowaniu UTF-8</source>
            <extracomment>The text is not in UTF-8 encoding</extracomment>
            <translation>Текст не в кодировке UTF-8</translation>
        </message>
        <message id="kUsrCsvBadId">
            <source>Niepoprawny identyfikator &quot;%s&quot; (1-65534)</source>
            <extracomment>Invalid identifier &quot;%s&quot; (1-65534)</extracomment>
            <translation>Неверный идентификатор &quot;%s&quot; (1-65534)</translation>
        </message>
        <message id="kUsrCsvIdRepeated">
            <source>Użytkownik %d występuje we wcześniejszym wierszu %d</source>
            <extracomment>User %d appears in the earlier row %d</extracomment>
            <translation>Пользователь %d встречается в предыдущей строке %d</translation>
        </message>
        <message id="kUsrCsvCodeLength">
            <source>Kod musi mieć od 4 do 12 cyfr</source>
            <extracomment>Code should be 4 - 12 digits length</extracomment>
            <translation>Код должен содержать от 4 до 12 цифр</translation>
        </message>
        <message id="kUsrCsvMixedSeparators">
            <source>Wiersz rozdzielony znakiem &quot;%s&quot;, a nagłówek znakiem &quot;%s&quot;</source>
            <extracomment>Row separated by &quot;%s&quot;, but the header by &quot;%s&quot;</extracomment>
            <translation>Строка разделена символом &quot;%s&quot;, а заголовок символом &quot;%s&quot;</translation>
        </message>
        <message id="kUsrCsvCardFormat">
            <source>Niepoprawny numer karty &quot;%s&quot; (10 cyfr szesnastkowych, &quot;*&quot; przed pastylką)</source>
            <extracomment>Invalid card number &quot;%s&quot; (10 hexadecimal digits, &quot;*&quot; before an iButton)</extracomment>
            <translation>Неверный номер карты &quot;%s&quot; (10 шестнадцатеричных цифр, &quot;*&quot; перед iButton)</translation>
        </message>
        <message id="kUsrCsvCardHeld">
            <source>Karta %s należy już do użytkownika %d</source>
            <extracomment>The card %s already belongs to user %d</extracomment>
            <translation>Карта %s уже принадлежит пользователю %d</translation>
        </message>
        <message id="kUsrCsvCardEarlier">
            <source>Karta %s występuje we wcześniejszym wierszu %d</source>
            <extracomment>The card %s appears in the earlier row %d</extracomment>
            <translation>Карта %s встречается в предыдущей строке %d</translation>
        </message>
        <message id="kUsrCsvCodeHeld">
            <source>Kod należy już do użytkownika %d</source>
            <extracomment>The code already belongs to user %d</extracomment>
            <translation>Код уже принадлежит пользователю %d</translation>
        </message>
        <message id="kUsrCsvCodeEarlier">
            <source>Kod występuje we wcześniejszym wierszu %d</source>
            <extracomment>The code appears in the earlier row %d</extracomment>
            <translation>Код встречается в предыдущей строке %d</translation>
        </message>
        <message id="kUsrCsvNameHeld">
            <source>Nazwa &quot;%s&quot; należy już do użytkownika %d</source>
            <extracomment>The name &quot;%s&quot; already belongs to user %d</extracomment>
            <translation>Имя &quot;%s&quot; уже принадлежит пользователю %d</translation>
        </message>
        <message id="kUsrCsvNameEarlier">
            <source>Nazwa &quot;%s&quot; występuje we wcześniejszym wierszu %d</source>
            <extracomment>The name &quot;%s&quot; appears in the earlier row %d</extracomment>
            <translation>Имя &quot;%s&quot; встречается в предыдущей строке %d</translation>
        </message>
        <message id="kUsrCsvUnknownModule">
            <source>Nieznany moduł &quot;%s&quot;</source>
            <extracomment>Unknown module &quot;%s&quot;</extracomment>
            <translation>Неизвестный модуль &quot;%s&quot;</translation>
        </message>
        <message id="kUsrCsvUnknownGroup">
            <source>Nieznana grupa &quot;%s&quot;</source>
            <extracomment>Unknown group &quot;%s&quot;</extracomment>
            <translation>Неизвестная группа &quot;%s&quot;</translation>
        </message>
        <message id="kUsrCsvUnknownSchedule">
            <source>Nieznany schemat tygodniowy &quot;%s&quot;</source>
            <extracomment>Unknown weekly schedule &quot;%s&quot;</extracomment>
            <translation>Неизвестное недельное расписание &quot;%s&quot;</translation>
        </message>
        <message id="kUsrCsvBadRights">
            <source>Niepoprawne uprawnienia &quot;%s&quot; (litery A, P, K)</source>
            <extracomment>Invalid rights &quot;%s&quot; (letters A, P, K)</extracomment>
            <translation>Неверные права &quot;%s&quot; (буквы A, P, K)</translation>
        </message>
        <message id="kUsrCsvBadLimit">
            <source>Niepoprawny limit wejść &quot;%s&quot; (0-254 lub &quot;-&quot;)</source>
            <extracomment>Invalid entry limit &quot;%s&quot; (0-254 or &quot;-&quot;)</extracomment>
            <translation>Неверный лимит входов &quot;%s&quot; (0-254 или &quot;-&quot;)</translation>
        </message>
        <message id="kUsrCsvAdminFixed">
            <source>Użytkownikowi 00001 nie można odebrać obecności ani uprawnień A i K</source>
            <extracomment>User 00001 cannot lose presence nor the rights A and K</extracomment>
            <translation>У пользователя 00001 нельзя отнять присутствие и права A и K</translation>
        </message>
        <message id="kUsrCsvListFull">
            <source>Przekroczono limit użytkowników</source>
            <extracomment>The user limit has been reached</extracomment>
            <translation>Превышен лимит пользователей</translation>
        </message>
        <message id="kUsrCsvEmptyName">
            <source>Niepoprawna nazwa uzytkownika</source>
            <extracomment>Incorrect user name</extracomment>
            <translation>Неверное имя пользователя</translation>
        </message>
        <message id="kUsrCsvUnclosedQuote">
            <source>Niezamknięty cudzysłów</source>
            <extracomment>Unclosed quotation mark</extracomment>
            <translation>Незакрытая кавычка</translation>
        </message>
        <message id="kUsrCsvAdminGroup">
            <source>Użytkownik 00001 nie może należeć do grupy</source>
            <extracomment>User 00001 cannot belong to a group</extracomment>
            <translation>Пользователь 00001 не может входить в группу</translation>
        </message>
        <message id="kUsrCliRemoved">
            <source>Użytkownik %d usunięty</source>
            <extracomment>User %d removed</extracomment>
            <translation>Пользователь %d удален</translation>
        </message>
        <message id="kUsrCliWithdrawn">
            <source>Użytkownik %d zostanie usunięty z modułów przy zapisie</source>
            <extracomment>User %d will be removed from the modules at the next write</extracomment>
            <translation>Пользователь %d будет удален из модулей при записи</translation>
        </message>
        <message id="kUsrCliAdminKept">
            <source>Użytkownika 00001 nie można usunąć</source>
            <extracomment>User 00001 cannot be removed</extracomment>
            <translation>Пользователя 00001 нельзя удалить</translation>
        </message>
        <message id="kUsrCliNoUser">
            <source>Brak użytkownika %d</source>
            <extracomment>No user %d</extracomment>
            <translation>Нет пользователя %d</translation>
        </message>
        <message id="kUsrCliAdded">
            <source>Dodano użytkownika %d</source>
            <extracomment>User %d added</extracomment>
            <translation>Добавлен пользователь %d</translation>
        </message>
        <message id="kUsrCliImportRefused">
            <source>Import przerwany: %d błędny wiersz, plik nie został zmieniony|Import przerwany: %d błędne wiersze, plik nie został zmieniony|Import przerwany: %d błędnych wierszy, plik nie został zmieniony</source>
            <extracomment>Import stopped: %d faulty row, the file was not changed|Import stopped: %d faulty rows, the file was not changed</extracomment>
            <translation>Импорт прерван: %d ошибочная строка, файл не изменен|Импорт прерван: %d ошибочные строки, файл не изменен|Импорт прерван: %d ошибочных строк, файл не изменен</translation>
        </message>
        <message id="kUsrCliImported">
            <source>Zaimportowano: dodanych %d, zmienionych %d, bez zmian %d</source>
            <extracomment>Imported: %d added, %d changed, %d unchanged</extracomment>
            <translation>Импортировано: добавлено %d, изменено %d, без изменений %d</translation>
        </message>
        <message id="kUsrCliDryRun">
            <source>Podgląd: dodanych %d, zmienionych %d, bez zmian %d (nic nie zapisano)</source>
            <extracomment>Preview: %d added, %d changed, %d unchanged (nothing saved)</extracomment>
            <translation>Просмотр: добавлено %d, изменено %d, без изменений %d (ничего не записано)</translation>
        </message>
        <message id="kUfCsv">
            <source>CSV</source>
            <extracomment>CSV</extracomment>
            <translation>CSV</translation>
        </message>
        <message id="kUfCsvImport">
            <source>Import użytkowników z pliku CSV...</source>
            <extracomment>Import users from a CSV file...</extracomment>
            <translation>Импорт пользователей из файла CSV...</translation>
        </message>
        <message id="kUfCsvExport">
            <source>Eksport użytkowników do pliku CSV...</source>
            <extracomment>Export users to a CSV file...</extracomment>
            <translation>Экспорт пользователей в файл CSV...</translation>
        </message>
        <message id="kUfCsvFilter">
            <source>Pliki CSV (*.csv)</source>
            <extracomment>CSV files (*.csv)</extracomment>
            <translation>Файлы CSV (*.csv)</translation>
        </message>
        <message id="kUfImportTitle">
            <source>Import użytkowników: podgląd</source>
            <extracomment>Users import: preview</extracomment>
            <translation>Импорт пользователей: просмотр</translation>
        </message>
        <message id="kUfImportApply">
            <source>Importuj</source>
            <extracomment>Import</extracomment>
            <translation>Импортировать</translation>
        </message>
        <message id="kUfImportErrors">
            <source>%d wiersz z błędem: nic nie zostanie zaimportowane, popraw plik i wczytaj go ponownie|%d wiersze z błędami: nic nie zostanie zaimportowane, popraw plik i wczytaj go ponownie|%d wierszy z błędami: nic nie zostanie zaimportowane, popraw plik i wczytaj go ponownie</source>
            <extracomment>%d row with an error: nothing will be imported, correct the file and load it again|%d rows with errors: nothing will be imported, correct the file and load it again</extracomment>
            <translation>%d строка с ошибкой: ничего не будет импортировано, исправьте файл и загрузите его снова|%d строки с ошибками: ничего не будет импортировано, исправьте файл и загрузите его снова|%d строк с ошибками: ничего не будет импортировано, исправьте файл и загрузите его снова</translation>
        </message>
        <message id="kUfCsvCannotRead">
            <source>Nie można odczytać pliku %s</source>
            <extracomment>The file %s cannot be read</extracomment>
            <translation>Не удается прочитать файл %s</translation>
        </message>
        <message id="kUfCsvCannotWrite">
            <source>Nie można zapisać pliku %s</source>
            <extracomment>The file %s cannot be written</extracomment>
            <translation>Не удается записать файл %s</translation>
        </message>
        <message id="kUsrCsvLineAdd">
            <source>wiersz %d: dodanie użytkownika %d%s</source>
            <extracomment>row %d: adding user %d%s</extracomment>
            <translation>строка %d: добавление пользователя %d%s</translation>
        </message>
        <message id="kUsrCsvLineUpdate">
            <source>wiersz %d: zmiana użytkownika %d: %s</source>
            <extracomment>row %d: changing user %d: %s</extracomment>
            <translation>строка %d: изменение пользователя %d: %s</translation>
        </message>
        <message id="kUsrCsvLineUnchanged">
            <source>wiersz %d: użytkownik %d bez zmian</source>
            <extracomment>row %d: user %d unchanged</extracomment>
            <translation>строка %d: пользователь %d без изменений</translation>
        </message>
        <message id="kUsrCsvLineError">
            <source>wiersz %d: błąd: %s</source>
            <extracomment>row %d: error: %s</extracomment>
            <translation>строка %d: ошибка: %s</translation>
        </message>
        <message id="kUsrCliIdTaken">
            <source>Użytkownik %d już istnieje</source>
            <extracomment>User %d already exists</extracomment>
            <translation>Пользователь %d уже существует</translation>
        </message>
        <message id="kUsrCsvLedgerHeld">
            <source>Nr księgowy %s należy już do użytkownika %d</source>
            <extracomment>The ledger number %s already belongs to user %d</extracomment>
            <translation>Учетный № %s уже принадлежит пользователю %d</translation>
        </message>
        <message id="kUsrCsvLedgerEarlier">
            <source>Nr księgowy %s występuje we wcześniejszym wierszu %d</source>
            <extracomment>The ledger number %s appears in the earlier row %d</extracomment>
            <translation>Учетный № %s встречается в предыдущей строке %d</translation>
        </message>
        <message id="kRdTitle">
            <source>Czytanie karty/pastylki</source>
            <extracomment>Card/iButton reading</extracomment>
            <translation>Чтение карты/iButton</translation>
        </message>
        <message id="kRdSourceCard">
            <source>Wprowadź nr karty</source>
            <extracomment>Enter the card number</extracomment>
            <translation>Введите № карты</translation>
        </message>
        <message id="kRdSourceIButton">
            <source>Wprowadź nr pastylki</source>
            <extracomment>Enter the iButton number</extracomment>
            <translation>Введите № iButton</translation>
        </message>
        <message id="kRdSourceConverter">
            <source>Konwerter USB &lt;--&gt; RS485</source>
            <extracomment>Converter USB &lt;--&gt; RS 485</extracomment>
            <translation>Конвертер USB &lt;--&gt; RS485</translation>
        </message>
        <message id="kRdHelpStart">
            <source>Wybierz czytnik i naciśnij klawisz Odczyt</source>
            <extracomment>Select reader and press READ button</extracomment>
            <translation>Выберите считыватель и нажмите кнопку Чтение</translation>
        </message>
        <message id="kRdPresent">
            <source>Przyłóż kartę/pastylkę do czytnika</source>
            <extracomment>Enter the card/iButton to the reader</extracomment>
            <translation>Поднесите карту/iButton к считывателю</translation>
        </message>
        <message id="kRdNoReader">
            <source>Brak czytnika kart</source>
            <extracomment>The card reader not connect to converter USB &lt;--&gt; RS 485</extracomment>
            <translation>Нет считывателя карт</translation>
        </message>
        <message id="kRdTimePresent">
            <source>Upłynął czas na przyłożenie karty/pastylki</source>
            <extracomment>Time for card/iButton entering has passed</extracomment>
            <translation>Истекло время для поднесения карты/iButton</translation>
        </message>
        <message id="kRdCardTaken">
            <source>Karta już jest obecna w systemie Użytkownik :%s id:%00000.5d</source>
            <extracomment>The card is already present in the system
 User :%s id:%00000.5d</extracomment>
            <translation>Карта уже есть в системе
 Пользователь :%s id:%00000.5d</translation>
        </message>
        <message id="kRdRemoveCard">
            <source>Cofnij kartę </source>
            <extracomment>Remove card</extracomment>
            <translation>Уберите карту </translation>
        </message>
        <message id="kRdRemoveIButton">
            <source>Cofnij pastylkę </source>
            <extracomment>Remove the iButton</extracomment>
            <translation>Уберите iButton </translation>
        </message>
        <message id="kRdTimeRemove">
            <source>Upłynął czas na cofnięcie karty/pastylki</source>
            <extracomment>Time for card/iButton removing has passed</extracomment>
            <translation>Истекло время для удаления карты/iButton</translation>
        </message>
        <message id="kRdAgainIButton">
            <source>Przyłóż pastylkę ponownie %s %s</source>
            <extracomment>Enter the iButton again %s %s</extracomment>
            <translation>Приложите iButton снова %s %s</translation>
        </message>
        <message id="kRdAgainCard">
            <source>Przyłóż kartę ponownie %s %s</source>
            <extracomment>Place card again %s %s</extracomment>
            <translation>Поднесите карту снова %s %s</translation>
        </message>
        <message id="kRdToDallas">
            <source>do czytnika Dallas</source>
            <extracomment>to the Dallas iButton reader</extracomment>
            <translation>к считывателю Dallas</translation>
        </message>
        <message id="kRdToHead">
            <source>do głowicy</source>
            <extracomment>to the reader</extracomment>
            <translation>к головке</translation>
        </message>
        <message id="kRdToTerminal">
            <source>do terminala</source>
            <extracomment>to the terminal</extracomment>
            <translation>к терминалу</translation>
        </message>
        <message id="kRdToWiegand">
            <source>do czytnika Wiegand</source>
            <extracomment>to the Wiegand reader</extracomment>
            <translation>к считывателю Wiegand</translation>
        </message>
        <message id="kRdCardOk">
            <source>Karta może być dodana</source>
            <extracomment>Card may be added</extracomment>
            <translation>Карту можно добавить</translation>
        </message>
        <message id="kRdIButtonOk">
            <source>Pastylka może być dodana</source>
            <extracomment>iButton can be added</extracomment>
            <translation>iButton можно добавить</translation>
        </message>
        <message id="kRdOtherCard">
            <source>Przyłożono inną kartę/pastylkę</source>
            <extracomment>Incorrect card/iButton has been entered</extracomment>
            <translation>Поднесена другая карта/iButton</translation>
        </message>
        <message id="kRdUnknownCard">
            <source>Nieznana karta</source>
            <extracomment>Unknown card</extracomment>
            <translation>Неизвестная карта</translation>
        </message>
        <message id="kRdUnknownIButton">
            <source>Nieznana pastylka</source>
            <extracomment>Unknown iButton</extracomment>
            <translation>Неизвестный iButton</translation>
        </message>
        <message id="kRdRead">
            <source>Odczyt</source>
            <extracomment>Read</extracomment>
            <translation>Чтение</translation>
        </message>
        <message id="kRdCancel">
            <source>Anuluj</source>
            <extracomment>Cancel</extracomment>
            <translation>Отмена</translation>
        </message>
        <message id="kRdConfirm">
            <source>Zatwierdź</source>
            <extracomment>Confirm</extracomment>
            <translation>Подтвердить</translation>
        </message>
        <message id="kRdRepeat">
            <source>Powtórz</source>
            <extracomment>Repeat</extracomment>
            <translation>Повторить</translation>
        </message>
        <message id="kRdSilent">
            <source>Moduł %d nie odpowiada</source>
            <extracomment>Module %d does not answer</extracomment>
            <translation>Модуль %d не отвечает</translation>
        </message>
        <message id="kRdJobRunning">
            <source>Odczyt niemożliwy: trwa przesyłanie danych do modułów</source>
            <extracomment>Reading impossible: data are being sent to the modules</extracomment>
            <translation>Чтение невозможно: идет передача данных в модули</translation>
        </message>
        <message id="kRdEmptyId">
            <source>Identyfikator złożony z samych 00 lub FF nie jest kartą</source>
            <extracomment>An identifier of only 00 or FF is no card</extracomment>
            <translation>Идентификатор только из 00 или FF не является картой</translation>
        </message>
        <message id="kRdLinkBusy">
            <source>Port jest używany przez inne okno</source>
            <extracomment>The port is used by another window</extracomment>
            <translation>Порт используется другим окном</translation>
        </message>
        <message id="kRdPortClosed">
            <source>Port nie jest otwarty</source>
            <extracomment>The port is not open</extracomment>
            <translation>Порт не открыт</translation>
        </message>
        <message id="kRdConverterSilent">
            <source>Konwerter USB &lt;--&gt; RS485 nie odpowiada</source>
            <extracomment>The USB &lt;--&gt; RS485 converter does not answer</extracomment>
            <translation>Конвертер USB &lt;--&gt; RS485 не отвечает</translation>
        </message>
        <message id="kRdSource">
            <source>Czytnik</source>
            <extracomment>Reader</extracomment>
            <translation>Считыватель</translation>
        </message>
        <message id="kRdIdentifier">
            <source>Identyfikator</source>
            <extracomment>Identifier</extracomment>
            <translation>Идентификатор</translation>
        </message>
        <message id="kPhAddHint">
            <source>Dodanie fotografii użytkownika</source>
            <extracomment>Adding user's picture</extracomment>
            <translation>Добавление фотографии пользователя</translation>
        </message>
        <message id="kPhDeleteHint">
            <source>Usunięcie fotografii użytkownika</source>
            <extracomment>Deleting user's picture</extracomment>
            <translation>Удаление фотографии пользователя</translation>
        </message>
        <message id="kPhFileError">
            <source>Błąd otwarcia pliku graficznego!Plik uszkodzony lub nieobługiwany format.</source>
            <extracomment>Error opening the image file!
The file is damaged or its format is not supported.</extracomment>
            <translation>Ошибка открытия графического файла!
Файл поврежден или формат не поддерживается.</translation>
        </message>
        <message id="kPhCameraTitle">
            <source>Fotografia użytkownika</source>
            <extracomment>User picture</extracomment>
            <translation>Фотография пользователя</translation>
        </message>
        <message id="kPhNoCamera">
            <source>Nie można uruchomić kamery!Sprawdź połączenia kablowe i zainstalowane sterowniki urządzenia.</source>
            <extracomment>Cannot start the camera!
Check the cables and the installed device drivers.</extracomment>
            <translation>Не удается запустить камеру!
Проверьте кабельные соединения и установленные драйверы устройства.</translation>
        </message>
        <message id="kPhVideoSettings">
            <source>Ustawienia wideo</source>
            <extracomment>Video settings</extracomment>
            <translation>Настройки видео</translation>
        </message>
        <message id="kPhCameraSettings">
            <source>Ustawienia kamery</source>
            <extracomment>Camera settings</extracomment>
            <translation>Настройки камеры</translation>
        </message>
        <message id="kPhScaling">
            <source>Skalowanie</source>
            <extracomment>Scaling</extracomment>
            <translation>Масштабирование</translation>
        </message>
        <message id="kPhTakePhoto">
            <source>Zrób fotografię</source>
            <extracomment>Make a photo</extracomment>
            <translation>Сделать снимок</translation>
        </message>
        <message id="kPhCropping">
            <source>Kadrowanie</source>
            <extracomment>Cropping</extracomment>
            <translation>Кадрирование</translation>
        </message>
        <message id="kPhOk">
            <source>OK</source>
            <extracomment>OK</extracomment>
            <translation>OK</translation>
        </message>
        <message id="kPhCancel">
            <source>Anuluj</source>
            <extracomment>Cancel</extracomment>
            <translation>Отмена</translation>
        </message>
        <message id="kPhApply">
            <source>Zastosuj</source>
            <extracomment>Apply</extracomment>
            <translation>Применить</translation>
        </message>
        <message id="kPhPathTooLong">
            <source>Ścieżka pliku fotografii jest dłuższa niż 255 bajtów</source>
            <extracomment>The photo file path is longer than 255 bytes</extracomment>
            <translation>Путь к файлу фотографии длиннее 255 байт</translation>
        </message>
        <message id="kPhPathCodePage">
            <source>Ścieżka pliku fotografii zawiera znaki spoza strony kodowej</source>
            <extracomment>The photo file path holds characters outside the code page</extracomment>
            <translation>Путь к файлу фотографии содержит символы вне кодовой страницы</translation>
        </message>
        <message id="kPhFilterJpeg">
            <source>JPEG Image File (*.jpg)</source>
            <extracomment>JPEG Image File (*.jpg)</extracomment>
            <translation>Файл изображения JPEG (*.jpg)</translation>
        </message>
        <message id="kPhFilterBmp">
            <source>Bitmaps (*.bmp)</source>
            <extracomment>Bitmaps (*.bmp)</extracomment>
            <translation>Точечные рисунки (*.bmp)</translation>
        </message>
        <message id="kPhOpenFilter">
            <source>Obrazy (*.jpg *.jpeg *.bmp *.png)</source>
            <extracomment>Images (*.jpg *.jpeg *.bmp *.png)</extracomment>
            <translation>Изображения (*.jpg *.jpeg *.bmp *.png)</translation>
        </message>
        <message id="kPhCameraHint">
            <source>Fotografia z kamery</source>
            <extracomment>Photo from the camera</extracomment>
            <translation>Фотография с камеры</translation>
        </message>
        <message id="kUsrSyncTitle">
            <source>Synchronizacja użytkowników</source>
            <extracomment>Users synchronization</extracomment>
            <translation>Синхронизация пользователей</translation>
        </message>
        <message id="kUsrSyncStart">
            <source>Odczyt użytkowników zmienionych w modułach</source>
            <extracomment>Reading the users changed in the modules</extracomment>
            <translation>Чтение пользователей, измененных в модулях</translation>
        </message>
        <message id="kUsrSyncSummary">
            <source>%s: odczytano %d, dodano %d, zmieniono %d, bez zmian %d</source>
            <extracomment>%s: %d read, %d added, %d changed, %d unchanged</extracomment>
            <translation>%s: прочитано %d, добавлено %d, изменено %d, без изменений %d</translation>
        </message>
        <message id="kUsrSyncSkipped">
            <source>%s: pominięto %d użytkowników: przekroczono limit użytkowników</source>
            <extracomment>%s: %d users skipped: the user limit has been reached</extracomment>
            <translation>%s: пропущено %d пользователей: превышен лимит пользователей</translation>
        </message>
        <message id="kUsrSyncReadError">
            <source>%s: błąd odczytu użytkowników</source>
            <extracomment>%s: error reading the users</extracomment>
            <translation>%s: ошибка чтения пользователей</translation>
        </message>
        <message id="kUsrSyncRenumberError">
            <source>%s: nie wysłano nowego numeru użytkownika %d</source>
            <extracomment>%s: the new number of user %d was not sent</extracomment>
            <translation>%s: новый номер пользователя %d не отправлен</translation>
        </message>
        <message id="kUsrSyncEraseError">
            <source>%s: nie skasowano mapy zmienionych użytkowników</source>
            <extracomment>%s: the map of changed users was not erased</extracomment>
            <translation>%s: таблица измененных пользователей не очищена</translation>
        </message>
        <message id="kUsrSyncCancelled">
            <source>%s: synchronizacja przerwana, nic nie dołączono</source>
            <extracomment>%s: synchronisation interrupted, nothing added</extracomment>
            <translation>%s: синхронизация прервана, ничего не добавлено</translation>
        </message>
        <message id="kUsrSyncEnd">
            <source>Koniec synchronizacji użytkowników</source>
            <extracomment>End of user synchronisation</extracomment>
            <translation>Конец синхронизации пользователей</translation>
        </message>
        <message id="kUsrSyncWriteQueued">
            <source>Zmienieni użytkownicy zostaną zapisani do pozostałych modułów</source>
            <extracomment>The changed users will be written to the other modules</extracomment>
            <translation>Измененные пользователи будут записаны в остальные модули</translation>
        </message>
        <message id="kUsrSyncRenumbered">
            <source>%s: użytkownik %s otrzymał numer %d</source>
            <extracomment>%s: user %s got the number %d</extracomment>
            <translation>%s: пользователь %s получил номер %d</translation>
        </message>
        <message id="kUsrCreateStopped">
            <source>Utworzono %d z %d użytkowników: przekroczono limit użytkowników.</source>
            <extracomment>%d of %d users created: the user limit has been reached.</extracomment>
            <translation>Создано %d из %d пользователей: превышен лимит пользователей.</translation>
        </message>
        <message id="kUsrCreateDefaults">
            <source>Opcje domyślne</source>
            <extracomment>Set default</extracomment>
            <translation>Опции по умолчанию</translation>
        </message>
        <message id="kUsrStateSynced">
            <source>zsynchronizowany</source>
            <extracomment>synchronised</extracomment>
            <translation>синхронизирован</translation>
        </message>
        <message id="kUsrStateToAdd">
            <source>do dodania</source>
            <extracomment>to be added</extracomment>
            <translation>к добавлению</translation>
        </message>
        <message id="kUsrStateEdit">
            <source>edycja</source>
            <extracomment>edit</extracomment>
            <translation>редактирование</translation>
        </message>
        <message id="kUsrStateToRemove">
            <source>do usunięcia</source>
            <extracomment>to be removed</extracomment>
            <translation>к удалению</translation>
        </message>
        <message id="kUsrStateWithdrawn">
            <source>wycofany</source>
            <extracomment>withdrawn</extracomment>
            <translation>отозван</translation>
        </message>
        <message id="kUsrStateOther">
            <source>stan %d</source>
            <extracomment>state %d</extracomment>
            <translation>состояние %d</translation>
        </message>
        <message id="kUsrCliSyncSaved">
            <source>Zapisano plik konfiguracji</source>
            <extracomment>Configuration file saved</extracomment>
            <translation>Файл конфигурации сохранен</translation>
        </message>
        <message id="kUsrCliSyncNoModule">
            <source>Brak modułu %d w konfiguracji</source>
            <extracomment>No module %d in the configuration</extracomment>
            <translation>Нет модуля %d в конфигурации</translation>
        </message>
        <message id="kUsrCliSyncWriting">
            <source>Zapis użytkowników do pozostałych modułów</source>
            <extracomment>Writing the users to the other modules</extracomment>
            <translation>Запись пользователей в остальные модули</translation>
        </message>
        <message id="kUfCaption">
            <source>Użytkownicy</source>
            <extracomment>Users</extracomment>
            <translation>Пользователи</translation>
        </message>
        <message id="kUfAll">
            <source>Wszyscy</source>
            <extracomment>All</extracomment>
            <translation>Все</translation>
        </message>
        <message id="kUfNoGroup">
            <source>Nieprzypisani do grup</source>
            <extracomment>Not assigned to groups</extracomment>
            <translation>Вне групп</translation>
        </message>
        <message id="kUfGroups">
            <source>Grupy</source>
            <extracomment>Groups</extracomment>
            <translation>Группы</translation>
        </message>
        <message id="kUfFilter">
            <source>Filtr</source>
            <extracomment>Filter</extracomment>
            <translation>Фильтр</translation>
        </message>
        <message id="kUfTitleAll">
            <source>Wszyscy użytkownicy systemu</source>
            <extracomment>All system users</extracomment>
            <translation>Все пользователи системы</translation>
        </message>
        <message id="kUfTitleNoGroup">
            <source>Użytkownicy z indywidualnymi parametrami</source>
            <extracomment>Users with individual parameters</extracomment>
            <translation>Пользователи с индивидуальными параметрами</translation>
        </message>
        <message id="kUfTitleGroups">
            <source>Grupy użytkowników</source>
            <extracomment>User groups</extracomment>
            <translation>Группы пользователей</translation>
        </message>
        <message id="kUfTitleGroup">
            <source>Parametry grupy</source>
            <extracomment>Group parameters</extracomment>
            <translation>Параметры группы</translation>
        </message>
        <message id="kUfTitleUser">
            <source>Dane użytkownika</source>
            <extracomment>User data</extracomment>
            <translation>Данные пользователя</translation>
        </message>
        <message id="kUfTitleFilter">
            <source>Filtr użytkowników systemu</source>
            <extracomment>System user filter</extracomment>
            <translation>Фильтр пользователей системы</translation>
        </message>
        <message id="kUfUsersNumber">
            <source>Liczba użytkowników</source>
            <extracomment>Users number</extracomment>
            <translation>Количество пользователей</translation>
        </message>
        <message id="kUfTabModules">
            <source>Moduły</source>
            <extracomment>Modules</extracomment>
            <translation>Модули</translation>
        </message>
        <message id="kUfSurname">
            <source>Nazwisko</source>
            <extracomment>Surname</extracomment>
            <translation>Фамилия</translation>
        </message>
        <message id="kUfFirstName">
            <source>Imię</source>
            <extracomment>First name</extracomment>
            <translation>Имя</translation>
        </message>
        <message id="kUfName">
            <source>Nazwa</source>
            <extracomment>Name</extracomment>
            <translation>Имя</translation>
        </message>
        <message id="kUfHintSurname">
            <source>Nazwisko użytkownika</source>
            <extracomment>The user's surname</extracomment>
            <translation>Фамилия пользователя</translation>
        </message>
        <message id="kUfHintFirstName">
            <source>Imię użytkownika</source>
            <extracomment>The user's first name</extracomment>
            <translation>Имя пользователя</translation>
        </message>
        <message id="kUfHintName">
            <source>Nazwa użytkownika (umieszczana w module)</source>
            <extracomment>User name (set in the module)</extracomment>
            <translation>Имя пользователя (записывается в модуль)</translation>
        </message>
        <message id="kUfId">
            <source>ID użytkownika</source>
            <extracomment>User ID</extracomment>
            <translation>ID пользователя</translation>
        </message>
        <message id="kUfLedger">
            <source>Nr księgowy</source>
            <extracomment>Ledger no.</extracomment>
            <translation>Учетный №</translation>
        </message>
        <message id="kUfDescription">
            <source>Opis</source>
            <extracomment>Description</extracomment>
            <translation>Описание</translation>
        </message>
        <message id="kUfHasCard">
            <source>Użytkownik posiada kartę</source>
            <extracomment>The user has a card</extracomment>
            <translation>У пользователя есть карта</translation>
        </message>
        <message id="kUfHasIButton">
            <source>Użytkownik posiada pastylkę</source>
            <extracomment>The user has an iButton</extracomment>
            <translation>У пользователя есть iButton</translation>
        </message>
        <message id="kUfNoCard">
            <source>Użytkownik nie ma karty/pastylki</source>
            <extracomment>The user has no card/iButton</extracomment>
            <translation>У пользователя нет карты/iButton</translation>
        </message>
        <message id="kUfCode">
            <source>Kod użytkownika</source>
            <extracomment>User code</extracomment>
            <translation>Код пользователя</translation>
        </message>
        <message id="kUfShowCode">
            <source>Pokaż</source>
            <extracomment>Show</extracomment>
            <translation>Показать</translation>
        </message>
        <message id="kUfGroup">
            <source>Grupa</source>
            <extracomment>Group</extracomment>
            <translation>Группа</translation>
        </message>
        <message id="kUfIndividual">
            <source>Parametry indywidualne</source>
            <extracomment>Individual parameters</extracomment>
            <translation>Индивидуальные параметры</translation>
        </message>
        <message id="kUfGroupButton">
            <source>Grupuj</source>
            <extracomment>Group</extracomment>
            <translation>Группировать</translation>
        </message>
        <message id="kUfMustChange">
            <source>Konieczność zmiany kodu</source>
            <extracomment>Necessity to change the access code</extracomment>
            <translation>Обязательная смена кода</translation>
        </message>
        <message id="kUfApply">
            <source>Zastosuj</source>
            <extracomment>Apply</extracomment>
            <translation>Применить</translation>
        </message>
        <message id="kUfCodeHit">
            <source>Trafienie w kod użytkownika</source>
            <extracomment>Recognition of user access code</extracomment>
            <translation>Совпадение с кодом пользователя</translation>
        </message>
        <message id="kUfMustChangeLabel">
            <source>Użytkownik musi zmienić kod</source>
            <extracomment>User must change his code</extracomment>
            <translation>Пользователь должен сменить код</translation>
        </message>
        <message id="kUfColAddress">
            <source>Adres</source>
            <extracomment>Address</extracomment>
            <translation>Адрес</translation>
        </message>
        <message id="kUfColPresent">
            <source>Obecny</source>
            <extracomment>Present</extracomment>
            <translation>Присутствует</translation>
        </message>
        <message id="kUfColSchedule">
            <source>Schemat</source>
            <extracomment>Schedule</extracomment>
            <translation>Расписание</translation>
        </message>
        <message id="kUfColLimit">
            <source>Limit wejść</source>
            <extracomment>Entries limit</extracomment>
            <translation>Лимит входов</translation>
        </message>
        <message id="kUfColStatus">
            <source>Status</source>
            <extracomment>Status</extracomment>
            <translation>Статус</translation>
        </message>
        <message id="kUfHintAddress">
            <source>Adres modułu</source>
            <extracomment>Module address</extracomment>
            <translation>Адрес модуля</translation>
        </message>
        <message id="kUfHintPresent">
            <source>Użytkownik posiada/nie posiada uprawnienia dostępu</source>
            <extracomment>User is/is not authorized to access</extracomment>
            <translation>У пользователя есть/нет права доступа</translation>
        </message>
        <message id="kUfHintModuleName">
            <source>Nazwa modułu</source>
            <extracomment>Module name</extracomment>
            <translation>Имя модуля</translation>
        </message>
        <message id="kUfHintSchedule">
            <source>Schemat tygodniowy przypisany do użytkownika</source>
            <extracomment>Weekly schedule assigned to the user</extracomment>
            <translation>Недельное расписание, назначенное пользователю</translation>
        </message>
        <message id="kUfHintA">
            <source>Użytkownik posiada/nie posiada uprawnienia administratora</source>
            <extracomment>The user has/has not the administrator right</extracomment>
            <translation>У пользователя есть/нет прав администратора</translation>
        </message>
        <message id="kUfHintP">
            <source>Użytkownik posiada/nie posiada uprawnienia przełączania</source>
            <extracomment>The user has/has not the switching right</extracomment>
            <translation>У пользователя есть/нет права переключения</translation>
        </message>
        <message id="kUfHintK">
            <source>Użytkownik posiada/nie posiada uprawnienia zmiany kodu</source>
            <extracomment>The user has/has not the code change right</extracomment>
            <translation>У пользователя есть/нет права смены кода</translation>
        </message>
        <message id="kUfHintLimit">
            <source>Maksymalna ilość wejść</source>
            <extracomment>Maximum amount of entries</extracomment>
            <translation>Максимальное количество входов</translation>
        </message>
        <message id="kUfAccess">
            <source>Dostęp</source>
            <extracomment>Access</extracomment>
            <translation>Доступ</translation>
        </message>
        <message id="kUfNoAccess">
            <source>Brak dostępu</source>
            <extracomment>Access denied</extracomment>
            <translation>Нет доступа</translation>
        </message>
        <message id="kUfLimitOff">
            <source>Wyłączony</source>
            <extracomment>Off</extracomment>
            <translation>Выключен</translation>
        </message>
        <message id="kUfLimitEnd">
            <source>Wyłączenie</source>
            <extracomment>End</extracomment>
            <translation>Окончание</translation>
        </message>
        <message id="kUfStateToAdd">
            <source>do dodania</source>
            <extracomment>to be added</extracomment>
            <translation>к добавлению</translation>
        </message>
        <message id="kUfStateEdit">
            <source>edycja</source>
            <extracomment>edit</extracomment>
            <translation>редактирование</translation>
        </message>
        <message id="kUfStateToRemove">
            <source>do usunięcia</source>
            <extracomment>to be removed</extracomment>
            <translation>к удалению</translation>
        </message>
        <message id="kUfAddGroup">
            <source>Dodaj grupę</source>
            <extracomment>Add group</extracomment>
            <translation>Добавить группу</translation>
        </message>
        <message id="kUfGroupUsers">
            <source>Grupuj użytkowników</source>
            <extracomment>Group the users</extracomment>
            <translation>Группировать пользователей</translation>
        </message>
        <message id="kUfRemoveGroup">
            <source>Usuń grupę</source>
            <extracomment>Remove group</extracomment>
            <translation>Удалить группу</translation>
        </message>
        <message id="kUfAskRemoveGroup">
            <source>Czy na pewno chcesz usunąć grupę?</source>
            <extracomment>Delete the group?</extracomment>
            <translation>Действительно удалить группу?</translation>
        </message>
        <message id="kUfAddUser">
            <source>Dodaj użytkownika</source>
            <extracomment>Add user</extracomment>
            <translation>Добавить пользователя</translation>
        </message>
        <message id="kUfRemoveUser">
            <source>Usuń użytkownika</source>
            <extracomment>Remove user</extracomment>
            <translation>Удалить пользователя</translation>
        </message>
        <message id="kUfSearch">
            <source>Szukaj</source>
            <extracomment>Search</extracomment>
            <translation>Искать</translation>
        </message>
        <message id="kUfRead">
            <source>Odczyt</source>
            <extracomment>Read</extracomment>
            <translation>Чтение</translation>
        </message>
        <message id="kUfHintRead">
            <source>Odczyt użytkowników</source>
            <extracomment>Users readout</extracomment>
            <translation>Чтение пользователей</translation>
        </message>
        <message id="kUfAskRead">
            <source>Czy odczytać dane użytkowników z modułów?</source>
            <extracomment>Read users data from modules?</extracomment>
            <translation>Прочитать данные пользователей из модулей?</translation>
        </message>
        <message id="kUfWrite">
            <source>Zapis</source>
            <extracomment>Save</extracomment>
            <translation>Запись</translation>
        </message>
        <message id="kUfHintWrite">
            <source>Zapis użytkowników</source>
            <extracomment>Users saving</extracomment>
            <translation>Запись пользователей</translation>
        </message>
        <message id="kUfAskWrite">
            <source>Czy zapisać dane użytkowników do modułów?</source>
            <extracomment>Save users data to modules?</extracomment>
            <translation>Записать данные пользователей в модули?</translation>
        </message>
        <message id="kUfReport">
            <source>Raport</source>
            <extracomment>Report</extracomment>
            <translation>Отчёт</translation>
        </message>
        <message id="kUfHintReport">
            <source>Raport o użytkownikach</source>
            <extracomment>Users report</extracomment>
            <translation>Отчёт о пользователях</translation>
        </message>
        <message id="kUfEnableAll">
            <source>Włącz we wszystkich modułach</source>
            <extracomment>Enable in all modules</extracomment>
            <translation>Включить во всех модулях</translation>
        </message>
        <message id="kUfDisableAll">
            <source>Wyłącz we wszystkich modułach</source>
            <extracomment>Disable in all modules</extracomment>
            <translation>Выключить во всех модулях</translation>
        </message>
        <message id="kUfBadName">
            <source>Niepoprawna nazwa uzytkownika</source>
            <extracomment>Incorrect user name</extracomment>
            <translation>Неверное имя пользователя</translation>
        </message>
        <message id="kUfBadCode">
            <source>Kod musi mieć od 4 do 12 cyfr</source>
            <extracomment>Code should be 4 - 12 digits length</extracomment>
            <translation>Код должен содержать от 4 до 12 цифр</translation>
        </message>
        <message id="kUfCodeTaken">
            <source>Podany kod jest już w systemie!</source>
            <extracomment>Entered password already exist</extracomment>
            <translation>Указанный код уже есть в системе!</translation>
        </message>
        <message id="kUfLedgerTaken">
            <source>Wprowadzony nr księgowy już istnieje</source>
            <extracomment>The ledger number entered already exists</extracomment>
            <translation>Введенный учетный № уже существует</translation>
        </message>
        <message id="kUfAskRemoveCard">
            <source>Czy usunąć kartę użytkownikowi %s</source>
            <extracomment>Remove card for user %s</extracomment>
            <translation>Удалить карту у пользователя %s</translation>
        </message>
        <message id="kUfAskRemoveIButton">
            <source>Czy usunąć pastylkę użytkownikowi %s</source>
            <extracomment>Remove iButton for user %s</extracomment>
            <translation>Удалить iButton у пользователя %s</translation>
        </message>
        <message id="kUfAdminFixed">
            <source>Użytkownika o id 00001 nie można usunąć z modułu. Nie można wyłączyć uprawnienia ADMINISTRATOR,  ani zablokować możliwości zmiany kodu.  </source>
            <extracomment>The user of id 00001 cannot be removed from the module. 
The ADMINISTRATOR right cannot be switched off,  
nor the code change be blocked.  </extracomment>
            <translation>Пользователя с id 00001 нельзя удалить из модуля. 
Нельзя выключить право АДМИНИСТРАТОР,  
ни заблокировать возможность смены кода.  </translation>
        </message>
        <message id="kUfCardInIButtonModule">
            <source>Uwaga! Użytkownik posiada kartę a w module jest wybrana pastylka Dallas.</source>
            <extracomment>Warning! Module supports Dallas iButtons and user has got a card.</extracomment>
            <translation>Внимание! У пользователя есть карта, а в модуле выбран iButton Dallas.</translation>
        </message>
        <message id="kUfIButtonInCardModule">
            <source>Uwaga! Użytkownik posiada pastylkę Dallas a w module jest wybrana karta.</source>
            <extracomment>Warning! Module supports proximity cards and user has got an Dallas iButton.</extracomment>
            <translation>Внимание! У пользователя есть iButton Dallas, а в модуле выбрана карта.</translation>
        </message>
        <message id="kUfAskDeleteUser">
            <source>Czy na pewno chcesz usunąć użytkownika %s?</source>
            <extracomment>Are you sure you want to delete user %s?</extracomment>
            <translation>Действительно удалить пользователя %s?</translation>
        </message>
        <message id="kUfAskDeleteUsers">
            <source>Czy na pewno chcesz usunąć zaznaczonych użytkowników?</source>
            <extracomment>Remove selected users?</extracomment>
            <translation>Действительно удалить отмеченных пользователей?</translation>
        </message>
        <message id="kUfWait">
            <source>Czekaj</source>
            <extracomment>Wait</extracomment>
            <translation>Подождите</translation>
        </message>
        <message id="kUfFilterTitle">
            <source>Filtrowanie, szukanie użytkowników</source>
            <extracomment>Filter, user search</extracomment>
            <translation>Фильтрация, поиск пользователей</translation>
        </message>
        <message id="kUfHintFilterName">
            <source>Filtrowanie wg nazwy użytkownika</source>
            <extracomment>Filter by user name</extracomment>
            <translation>Фильтрация по имени пользователя</translation>
        </message>
        <message id="kUfHintFilterId">
            <source>Filtrowanie wg nr ID</source>
            <extracomment>Filter by ID number</extracomment>
            <translation>Фильтрация по № ID</translation>
        </message>
        <message id="kUfAllModules">
            <source>We wszystkich modułach</source>
            <extracomment>In all modules</extracomment>
            <translation>Во всех модулях</translation>
        </message>
        <message id="kUfHintCardSearch">
            <source>Szukanie użytkownika na podstawie karty</source>
            <extracomment>Searching for user by card</extracomment>
            <translation>Поиск пользователя по карте</translation>
        </message>
        <message id="kUfHintCloseFilter">
            <source>Wyłączenie filtru</source>
            <extracomment>Switch the filter off</extracomment>
            <translation>Выключение фильтра</translation>
        </message>
        <message id="kUfRemarks">
            <source>Uwagi</source>
            <extracomment>Remarks</extracomment>
            <translation>Примечания</translation>
        </message>
        <message id="kUfBadGroupName">
            <source>Wprowadź poprawną nazwę grupy</source>
            <extracomment>Type correct group name!</extracomment>
            <translation>Введите правильное название группы</translation>
        </message>
        <message id="kUfReportParams">
            <source>Parametry raportu</source>
            <extracomment>Report parameters</extracomment>
            <translation>Параметры отчёта</translation>
        </message>
        <message id="kUfSortIdAsc">
            <source>Sortuj wg ID rosnąco</source>
            <extracomment>Sort by ID ascending</extracomment>
            <translation>Сортировать по ID по возрастанию</translation>
        </message>
        <message id="kUfSortIdDesc">
            <source>Sortuj wg ID malejąco</source>
            <extracomment>Sort by ID descending</extracomment>
            <translation>Сортировать по ID по убыванию</translation>
        </message>
        <message id="kUfSortNameAsc">
            <source>Sortuj wg nazwy rosnąco</source>
            <extracomment>Sort by name ascending</extracomment>
            <translation>Сортировать по имени по возрастанию</translation>
        </message>
        <message id="kUfSortNameDesc">
            <source>Sortuj wg nazwy malejąco</source>
            <extracomment>Sort by name descending</extracomment>
            <translation>Сортировать по имени по убыванию</translation>
        </message>
        <message id="kUfAddCard">
            <source>Dodaj</source>
            <extracomment>Add</extracomment>
            <translation>Добавить</translation>
        </message>
        <message id="kUfRemoveCard">
            <source>Usuń</source>
            <extracomment>Remove</extracomment>
            <translation>Удалить</translation>
        </message>
        <message id="kUfPhoto">
            <source>Zdjęcie</source>
            <extracomment>Photo</extracomment>
            <translation>Фото</translation>
        </message>
        <message id="kUfReadCard">
            <source>Odczyt karty</source>
            <extracomment>Read card</extracomment>
            <translation>Чтение карты</translation>
        </message>
        <message id="kUfSystem">
            <source>System</source>
            <extracomment>System</extracomment>
            <translation>Система</translation>
        </message>
        <message id="kUfNameComma">
            <source>Nazwisko, Imię</source>
            <extracomment>Surname, First name</extracomment>
            <translation>Фамилия, Имя</translation>
        </message>
        <message id="kUfCardOrIButton">
            <source>Karta/pastylka</source>
            <extracomment>Card/iButton</extracomment>
            <translation>Карта/iButton</translation>
        </message>
        <message id="kUfModuleList">
            <source>Lista modułów</source>
            <extracomment>Modules list</extracomment>
            <translation>Список модулей</translation>
        </message>
        <message id="kUfProgramPassword">
            <source>Hasło programu</source>
            <extracomment>Program password</extracomment>
            <translation>Пароль программы</translation>
        </message>
        <message id="kUfBadProgramPassword">
            <source>Niepoprawne hasło programu</source>
            <extracomment>Incorrect program password</extracomment>
            <translation>Неверный пароль программы</translation>
        </message>
        <message id="kUfReportCreating">
            <source>Tworzenie raportu</source>
            <extracomment>Report creating</extracomment>
            <translation>Создание отчёта</translation>
        </message>
        <message id="kUfNoPdfViewer">
            <source>W systemie nie znaleziono przeglądarki plików PDF</source>
            <extracomment>PDF files reader not found in the system</extracomment>
            <translation>В системе не найдена программа просмотра файлов PDF</translation>
        </message>
        <message id="kUfReportFailed">
            <source>Nie można utworzyć raportu</source>
            <extracomment>Cannot create the report</extracomment>
            <translation>Не удается создать отчёт</translation>
        </message>
        <message id="kUcTitle">
            <source>Dodawanie użytkowników</source>
            <extracomment>Adding users</extracomment>
            <translation>Добавление пользователей</translation>
        </message>
        <message id="kUcCount">
            <source>Liczba nowych użytkowników</source>
            <extracomment>Number of new users</extracomment>
            <translation>Количество новых пользователей</translation>
        </message>
        <message id="kUcTemplate">
            <source>Ustawienia jak </source>
            <extracomment>Settings as</extracomment>
            <translation>Настройки как </translation>
        </message>
        <message id="kUcCode">
            <source>Kod</source>
            <extracomment>Code</extracomment>
            <translation>Код</translation>
        </message>
        <message id="kUcNoCode">
            <source>Brak kodu</source>
            <extracomment>Lack of code</extracomment>
            <translation>Без кода</translation>
        </message>
        <message id="kUcUserIdCode">
            <source>Nr ID użytkownika</source>
            <extracomment>User ID number</extracomment>
            <translation>№ ID пользователя</translation>
        </message>
        <message id="kUcRandomCode">
            <source>Wygeneruj losowo</source>
            <extracomment>Random generate</extracomment>
            <translation>Сгенерировать случайно</translation>
        </message>
        <message id="kUcDigits">
            <source>Liczba cyfr kodu</source>
            <extracomment>Number of code digits</extracomment>
            <translation>Количество цифр кода</translation>
        </message>
        <message id="kUcCreate">
            <source>Utwórz</source>
            <extracomment>Create</extracomment>
            <translation>Создать</translation>
        </message>
    </context>
    <context>
        <name>events</name>
        <message id="kEvGranted">
            <source>%s uprawnione %s</source>
            <extracomment>Access granted - %s %s</extracomment>
            <translation>%s разрешен %s</translation>
        </message>
        <message id="kEvEntryWord">
            <source>Wejście</source>
            <extracomment>Entry</extracomment>
            <translation>Вход</translation>
        </message>
        <message id="kEvExitWord">
            <source>Wyjście</source>
            <extracomment>Exit</extracomment>
            <translation>Выход</translation>
        </message>
        <message id="kEvThroughOpenDoor">
            <source>przy otwartych drzwiach</source>
            <extracomment>through opened door</extracomment>
            <translation>при открытой двери</translation>
        </message>
        <message id="kEvResigned">
            <source>Rezygnacja z %s %s</source>
            <extracomment>Access granted - %s %s. Door not opened.</extracomment>
            <translation>Отказ от %s %s</translation>
        </message>
        <message id="kEvOfEntry">
            <source>wejścia</source>
            <extracomment>entry</extracomment>
            <translation>входа</translation>
        </message>
        <message id="kEvOfExit">
            <source>wyjścia</source>
            <extracomment>exit</extracomment>
            <translation>выхода</translation>
        </message>
        <message id="kEvButtonOpen">
            <source>Otwarcie drzwi przy pomocy przycisku nr %s</source>
            <extracomment>Door unlocking using button no %s</extracomment>
            <translation>Открытие двери кнопкой № %s</translation>
        </message>
        <message id="kEvForcedEntry">
            <source> Wejście siłowe</source>
            <extracomment>Forced entry</extracomment>
            <translation> Взлом</translation>
        </message>
        <message id="kEvOutOfSchedule">
            <source>Próba otwarcia niezgodna z harmonogramem dostępu</source>
            <extracomment>Attempt to unlock out of schedule</extracomment>
            <translation>Попытка открытия вне расписания доступа</translation>
        </message>
        <message id="kEvClosedAfterForced">
            <source>Zamknięcie drzwi po siłowym wejściu</source>
            <extracomment>Closing door after forced entry</extracomment>
            <translation>Закрытие двери после взлома</translation>
        </message>
        <message id="kEvClosedLongOpen">
            <source>Zamknięcie długo otwartych drzwi</source>
            <extracomment>Close too long open door</extracomment>
            <translation>Закрытие долго открытой двери</translation>
        </message>
        <message id="kEvLongOpen">
            <source>Długo otwarte drzwi</source>
            <extracomment>Long open door</extracomment>
            <translation>Долго открытая дверь</translation>
        </message>
        <message id="kEvPassOpenDoor">
            <source>Przejście przy otwartych drzwiach</source>
            <extracomment>Passage through opened door</extracomment>
            <translation>Проход при открытой двери</translation>
        </message>
        <message id="kEvPassFireAlarm">
            <source>Przejście przy otwartych drzwiach (alarm pożarowy)</source>
            <extracomment>Passage through opened door (fire alarm)</extracomment>
            <translation>Проход при открытой двери (пожарная тревога)</translation>
        </message>
        <message id="kEvDenied">
            <source>Odmowa dostępu - %s. %s %s</source>
            <extracomment>Access denied - %s %s %s</extracomment>
            <translation>Отказ в доступе - %s. %s %s</translation>
        </message>
        <message id="kEvEntry">
            <source>wejście</source>
            <extracomment>entry</extracomment>
            <translation>вход</translation>
        </message>
        <message id="kEvExit">
            <source>wyjście</source>
            <extracomment>exit</extracomment>
            <translation>выход</translation>
        </message>
        <message id="kEvDotDoorBlocked">
            <source>. Przejście zablokowane</source>
            <extracomment>. Door blocked</extracomment>
            <translation>. Проход заблокирован</translation>
        </message>
        <message id="kEvDeniedShort">
            <source>Odmowa dostępu - %s.</source>
            <extracomment>Access denied - %s.</extracomment>
            <translation>Отказ в доступе - %s.</translation>
        </message>
        <message id="kEvDeviceTamper">
            <source>Sabotaż urządzenia</source>
            <extracomment>Device tamper</extracomment>
            <translation>Саботаж устройства</translation>
        </message>
        <message id="kEvTerminalWord">
            <source>terminal</source>
            <extracomment>terminal</extracomment>
            <translation>терминал</translation>
        </message>
        <message id="kEvTamperEnd">
            <source>Koniec sabotażu</source>
            <extracomment>Tamper restore</extracomment>
            <translation>Конец саботажа</translation>
        </message>
        <message id="kEvNoReader">
            <source>Brak głowicy</source>
            <extracomment>Lack of reader</extracomment>
            <translation>Нет головки</translation>
        </message>
        <message id="kEvInfoInput">
            <source>wejście informacyjne</source>
            <extracomment>Information input</extracomment>
            <translation>информационный вход</translation>
        </message>
        <message id="kEvBufferInfo">
            <source>Informacja o stanie bufora zdarzeń</source>
            <extracomment>Event buffer information</extracomment>
            <translation>Информация о состоянии буфера событий</translation>
        </message>
        <message id="kEvBuffer50">
            <source>bufor pełen w 50%</source>
            <extracomment>buffer filled in 50%</extracomment>
            <translation>буфер заполнен на 50%</translation>
        </message>
        <message id="kEvBuffer90">
            <source>bufor pełen w 90%</source>
            <extracomment>buffer filled in 90%</extracomment>
            <translation>буфер заполнен на 90%</translation>
        </message>
        <message id="kEvUnblocking">
            <source>%s odblokowania przejścia</source>
            <extracomment>%s of door unblocking</extracomment>
            <translation>%s разблокировки прохода</translation>
        </message>
        <message id="kEvStart">
            <source>Włączenie</source>
            <extracomment>Start</extracomment>
            <translation>Включение</translation>
        </message>
        <message id="kEvEnd">
            <source>Wyłączenie</source>
            <extracomment>End</extracomment>
            <translation>Выключение</translation>
        </message>
        <message id="kEvModuleRestart">
            <source>Restart modułu</source>
            <extracomment>Module restart</extracomment>
            <translation>Перезапуск модуля</translation>
        </message>
        <message id="kEvProgram">
            <source>program</source>
            <extracomment>program</extracomment>
            <translation>программа</translation>
        </message>
        <message id="kEvBlocking">
            <source>%s zablokowania przejścia</source>
            <extracomment>%s of door blocking</extracomment>
            <translation>%s блокировки прохода</translation>
        </message>
        <message id="kEvUserChange">
            <source>%s użytkownika</source>
            <extracomment>%s user</extracomment>
            <translation>%s пользователя</translation>
        </message>
        <message id="kEvAdding">
            <source>Dodanie</source>
            <extracomment>Adding</extracomment>
            <translation>Добавление</translation>
        </message>
        <message id="kEvRemoving">
            <source>Usunięcie</source>
            <extracomment>Removing</extracomment>
            <translation>Удаление</translation>
        </message>
        <message id="kEvModifying">
            <source>Modyfikacja parametrów</source>
            <extracomment>Modification of parameters of</extracomment>
            <translation>Изменение параметров</translation>
        </message>
        <message id="kEvConfigChange">
            <source>Zmiana konfiguracji modułu</source>
            <extracomment>Module configuration change</extracomment>
            <translation>Изменение конфигурации модуля</translation>
        </message>
        <message id="kEvServiceMode">
            <source>%s trybu serwisowego</source>
            <extracomment>%s of service mode</extracomment>
            <translation>%s сервисного режима</translation>
        </message>
        <message id="kEvNewTime">
            <source>Ustawienie nowego czasu </source>
            <extracomment>Setting new time </extracomment>
            <translation>Установка нового времени </translation>
        </message>
        <message id="kEvClockFailure">
            <source>Awaria zegara</source>
            <extracomment>Failure of clock</extracomment>
            <translation>Неисправность часов</translation>
        </message>
        <message id="kEvNewTimeCommand">
            <source>Polecenie ustawienia nowego czasu</source>
            <extracomment>New time command</extracomment>
            <translation>Команда установки нового времени</translation>
        </message>
        <message id="kEvKeypadRestart">
            <source>Restart manipulatora/klawiatury</source>
            <extracomment>Keypad restart</extracomment>
            <translation>Перезапуск манипулятора/клавиатуры</translation>
        </message>
        <message id="kEvNoKeypad">
            <source>Brak manipulatora/klawiatury</source>
            <extracomment>Lack of keypad</extracomment>
            <translation>Нет манипулятора/клавиатуры</translation>
        </message>
        <message id="kEvKeypadDetected">
            <source>Wykryto manipulator/klawiaturę</source>
            <extracomment>Keypad detected</extracomment>
            <translation>Обнаружен манипулятор/клавиатура</translation>
        </message>
        <message id="kEvGrantedNoDoor">
            <source>%s uprawnione bez kontroli stanu drzwi</source>
            <extracomment>Access granted - %s. Door status is not monitored</extracomment>
            <translation>%s разрешен без контроля состояния двери</translation>
        </message>
        <message id="kEvDeniedNoDoor">
            <source>Odmowa dostępu - %s. Bez kontroli stanu drzwi</source>
            <extracomment>Access denied - %s. Door status is not monitored</extracomment>
            <translation>Отказ в доступе - %s. Без контроля состояния двери</translation>
        </message>
        <message id="kEvAntiPassbackReset">
            <source>Skasowanie flagi Anti Passback</source>
            <extracomment>Anti Passback reset</extracomment>
            <translation>Сброс флага Anti Passback</translation>
        </message>
        <message id="kEvKeypadTamper">
            <source>Sabotaż manipulatora/klawiatury</source>
            <extracomment>Keypad tamper</extracomment>
            <translation>Саботаж манипулятора/клавиатуры</translation>
        </message>
        <message id="kEvKeypadTamperEnd">
            <source>Koniec sabotażu manipulatora/klawiatury</source>
            <extracomment>End of keypad tamper</extracomment>
            <translation>Конец саботажа манипулятора/клавиатуры</translation>
        </message>
        <message id="kEvFireUnblock">
            <source>Pożar - odblokowanie przejścia</source>
            <extracomment>Fire - unblock door</extracomment>
            <translation>Пожар - разблокировка прохода</translation>
        </message>
        <message id="kEvAlarmBlock">
            <source>Alarm - zablokowanie przejścia</source>
            <extracomment>Alarm - block door</extracomment>
            <translation>Тревога - блокировка прохода</translation>
        </message>
        <message id="kEvBell">
            <source>Sygnał dzwonka</source>
            <extracomment>Bell signal</extracomment>
            <translation>Сигнал звонка</translation>
        </message>
        <message id="kEvAcFailure">
            <source>Awaria zasilania AC</source>
            <extracomment>AC supply failure</extracomment>
            <translation>Пропадание питания AC</translation>
        </message>
        <message id="kEvAcRestored">
            <source>Przywrócono zasilanie AC</source>
            <extracomment>AC supply restore</extracomment>
            <translation>Питание AC восстановлено</translation>
        </message>
        <message id="kEvLowBattery">
            <source>Rozładowany akumulator</source>
            <extracomment>Low battery</extracomment>
            <translation>Аккумулятор разряжен</translation>
        </message>
        <message id="kEvBatteryOk">
            <source>Akumulator naładowany</source>
            <extracomment>Battery OK</extracomment>
            <translation>Аккумулятор заряжен</translation>
        </message>
        <message id="kEvSummerEnded">
            <source>Zmiana czasu z letniego na zimowy</source>
            <extracomment>Summer time ended</extracomment>
            <translation>Переход с летнего времени на зимнее</translation>
        </message>
        <message id="kEvSummerStarted">
            <source>Zmiana czasu z zimowego na letni</source>
            <extracomment>Summer time started</extracomment>
            <translation>Переход с зимнего времени на летнее</translation>
        </message>
        <message id="kEvTerminalUnblocked">
            <source>Odblokowanie terminala</source>
            <extracomment>Terminal unblocked</extracomment>
            <translation>Разблокировка терминала</translation>
        </message>
        <message id="kEvAntiScannerEnd">
            <source>Koniec funkcji Antyskaner</source>
            <extracomment>End of Anti-Scanner function</extracomment>
            <translation>Конец функции Антисканер</translation>
        </message>
        <message id="kEvEntriesLimit">
            <source>Odmowa dostępu z powodu przekroczenia limitu wejść</source>
            <extracomment>Access denied. Entries limit exceeded.</extracomment>
            <translation>Отказ в доступе из-за превышения лимита входов</translation>
        </message>
        <message id="kEvDiscontinuity">
            <source>!!! NIECIĄGŁOŚĆ ZDARZEŃ !!!</source>
            <extracomment>!!! EVENTS DISCONTINUITY !!!</extracomment>
            <translation>!!! РАЗРЫВ В СОБЫТИЯХ !!!</translation>
        </message>
        <message id="kEvPassage">
            <source>Przejście</source>
            <extracomment>Door</extracomment>
            <translation>Проход</translation>
        </message>
        <message id="kEvAntiScanner">
            <source>Anty-Skaner</source>
            <extracomment>Anti-Scanner</extracomment>
            <translation>Антисканер</translation>
        </message>
        <message id="kEvFiveAttempts">
            <source>Było 5 prób użycia nieznanego identyfikatora</source>
            <extracomment>5 invalid attempts</extracomment>
            <translation>Было 5 попыток использования неизвестного идентификатора</translation>
        </message>
        <message id="kEvIButton">
            <source>pastylka %s</source>
            <extracomment>iButton %s</extracomment>
            <translation>iButton %s</translation>
        </message>
        <message id="kEvReaderDetected">
            <source>Wykryto głowicę</source>
            <extracomment>Reader detected</extracomment>
            <translation>Обнаружена головка</translation>
        </message>
        <message id="kEvTerminalN">
            <source>terminal %s</source>
            <extracomment>terminal %s</extracomment>
            <translation>терминал %s</translation>
        </message>
        <message id="kEvModuleWord">
            <source>moduł</source>
            <extracomment>module</extracomment>
            <translation>модуль</translation>
        </message>
        <message id="kEvRestartCommand">
            <source>Polecenie restartu modułu</source>
            <extracomment>Module restart command</extracomment>
            <translation>Команда перезапуска модуля</translation>
        </message>
        <message id="kEvCodeChange">
            <source>Zmiana kodu użytkownika</source>
            <extracomment>User code change</extracomment>
            <translation>Смена кода пользователя</translation>
        </message>
        <message id="kEvCodeChangeAdmin">
            <source>Zmiana kodu użytkownika przy asyście administratora</source>
            <extracomment>Change user code with administrator assistance</extracomment>
            <translation>Смена кода пользователя при участии администратора</translation>
        </message>
        <message id="kEvCodeHit">
            <source>Trafienie w kod użytkownika</source>
            <extracomment>Recognition of user access code</extracomment>
            <translation>Совпадение с кодом пользователя</translation>
        </message>
        <message id="kEvCodeRecognised">
            <source>Trafiono kod użytkownika</source>
            <extracomment>User access code recognized</extracomment>
            <translation>Угадан код пользователя</translation>
        </message>
        <message id="kEvIdChange">
            <source>Zmiana ID użytkownika</source>
            <extracomment>User ID change</extracomment>
            <translation>Смена ID пользователя</translation>
        </message>
        <message id="kEvTerminalCap">
            <source>Terminal</source>
            <extracomment>Terminal</extracomment>
            <translation>Терминал</translation>
        </message>
        <message id="kEvInput1">
            <source>wejście nr 1</source>
            <extracomment>input 1</extracomment>
            <translation>вход № 1</translation>
        </message>
        <message id="kEvInput2">
            <source>wejście nr 2</source>
            <extracomment>input 2</extracomment>
            <translation>вход № 2</translation>
        </message>
        <message id="kEvInput3">
            <source>wejście nr 3</source>
            <extracomment>input 3</extracomment>
            <translation>вход № 3</translation>
        </message>
        <message id="kEvInput4">
            <source>wejście nr 4</source>
            <extracomment>input No. 4</extracomment>
            <translation>вход № 4</translation>
        </message>
        <message id="kEvInput5">
            <source>wejście nr 5</source>
            <extracomment>input No. 5</extracomment>
            <translation>вход № 5</translation>
        </message>
        <message id="kEvDoorUnblocking">
            <source>Odblokowanie przejścia</source>
            <extracomment>Door unblocking</extracomment>
            <translation>Разблокировка прохода</translation>
        </message>
        <message id="kEvDallasReader">
            <source>c. Dallas %s</source>
            <extracomment>Dallas reader %s</extracomment>
            <translation>считыватель Dallas %s</translation>
        </message>
        <message id="kEvTerminalCard">
            <source>terminal %s karta</source>
            <extracomment>terminal %s card</extracomment>
            <translation>терминал %s карта</translation>
        </message>
        <message id="kEvTerminalCode">
            <source>terminal %s kod</source>
            <extracomment>terminal %s code</extracomment>
            <translation>терминал %s код</translation>
        </message>
        <message id="kEvTerminalCardCode">
            <source>terminal %s karta + kod</source>
            <extracomment>terminal %s card + code</extracomment>
            <translation>терминал %s карта + код</translation>
        </message>
        <message id="kEvAtOpenDoor">
            <source>przy otwartych drzwiach </source>
            <extracomment>at open door </extracomment>
            <translation>при открытой двери </translation>
        </message>
        <message id="kEvAntiPassback">
            <source>Anti passback</source>
            <extracomment>Anti passback</extracomment>
            <translation>Anti passback</translation>
        </message>
        <message id="kEvOnDuty">
            <source>służbowe</source>
            <extracomment>on duty</extracomment>
            <translation>служебный</translation>
        </message>
        <message id="kEvInputN">
            <source>Wejście %d</source>
            <extracomment>Input %d</extracomment>
            <translation>Вход %d</translation>
        </message>
        <message id="kEvDoorBlocked">
            <source>Przejście zablokowane</source>
            <extracomment> Door blocked</extracomment>
            <translation>Проход заблокирован</translation>
        </message>
        <message id="kEvSluice">
            <source>śluza</source>
            <extracomment>sluice</extracomment>
            <translation>шлюз</translation>
        </message>
        <message id="kEvTimeParameter">
            <source>parametr czasowy</source>
            <extracomment>Time parameter</extracomment>
            <translation>временной параметр</translation>
        </message>
        <message id="kEvUnknownUser">
            <source>Użytkownik o  id %00000.5d</source>
            <extracomment>User with  id %00000.5d</extracomment>
            <translation>Пользователь с  id %00000.5d</translation>
        </message>
        <message id="kEvConfigOpened">
            <source>Otwarcie pliku konfiguracyjnego</source>
            <extracomment>Configuration file opened</extracomment>
            <translation>Открытие файла конфигурации</translation>
        </message>
        <message id="kEvConfigClosed">
            <source>Zamknięcie pliku konfiguracyjnego</source>
            <extracomment>Configuration file closed</extracomment>
            <translation>Закрытие файла конфигурации</translation>
        </message>
        <message id="kEvDataReadout">
            <source>Odczyt danych</source>
            <extracomment>Data readout</extracomment>
            <translation>Чтение данных</translation>
        </message>
        <message id="kEvDataSaving">
            <source>Zapis danych</source>
            <extracomment>Data saving</extracomment>
            <translation>Запись данных</translation>
        </message>
        <message id="kEvSystemIdChanged">
            <source>Zmieniono identyfikator systemu</source>
            <extracomment>System identifier changed</extracomment>
            <translation>Идентификатор системы изменен</translation>
        </message>
        <message id="kEvAlarmHandled">
            <source>Obsłużenie alarmu</source>
            <extracomment>Alarm checking</extracomment>
            <translation>Обработка тревоги</translation>
        </message>
        <message id="kEvStoreFailed">
            <source>Baza zdarzeń %s nie przyjmuje zdarzeń: %s. Zdarzenia nie zapisane pozostają w modułach i zostaną odczytane ponownie.</source>
            <extracomment>The event database %s does not take events: %s. Events not stored stay in the modules and will be read again.</extracomment>
            <translation>База событий %s не принимает события: %s. Незаписанные события остаются в модулях и будут прочитаны снова.</translation>
        </message>
        <message id="kEvMemoryOverrun">
            <source>Nadpisane w pamięci modułu nieodczytane zdarzenia: %d</source>
            <extracomment>Unread events overwritten in the module memory: %d</extracomment>
            <translation>Перезаписано в памяти модуля непрочитанных событий: %d</translation>
        </message>
        <message id="kEvUnknownKind">
            <source>Nieznane zdarzenie (kod %d)</source>
            <extracomment>Unknown event (code %d)</extracomment>
            <translation>Неизвестное событие (код %d)</translation>
        </message>
        <message id="kEvUnknownDetail">
            <source>%s (kod %d)</source>
            <extracomment>%s (code %d)</extracomment>
            <translation>%s (код %d)</translation>
        </message>
        <message id="kEvProgramEvent">
            <source>Zdarzenie programu</source>
            <extracomment>Program event</extracomment>
            <translation>Событие программы</translation>
        </message>
        <message id="kKindGranted">
            <source> Przejście uprawnione</source>
            <extracomment> Access granted</extracomment>
            <translation> Разрешенный проход</translation>
        </message>
        <message id="kKindResigned">
            <source> Rezygnacja z przejścia</source>
            <extracomment> Access granted. Door not opened. </extracomment>
            <translation> Отказ от прохода</translation>
        </message>
        <message id="kKindButton">
            <source> Przejście uprawnione po użyciu przycisku</source>
            <extracomment> Authorized open after door unlocking by using a button</extracomment>
            <translation> Разрешенный проход по кнопке</translation>
        </message>
        <message id="kKindForcedEntry">
            <source>Wejście siłowe</source>
            <extracomment>Forced entry</extracomment>
            <translation>Взлом</translation>
        </message>
        <message id="kKindDenied">
            <source>Odmowa dostępu</source>
            <extracomment>Access denied</extracomment>
            <translation>Отказ в доступе</translation>
        </message>
        <message id="kKindFiveAttempts">
            <source>5 prób użycia nieznanego identyfikatora</source>
            <extracomment> 5 invalid attempts</extracomment>
            <translation>5 попыток использования неизвестного идентификатора</translation>
        </message>
        <message id="kKindModuleTamper">
            <source>Sabotaż modułu</source>
            <extracomment>Module tamper</extracomment>
            <translation>Саботаж модуля</translation>
        </message>
        <message id="kKindInfoInput">
            <source> Uaktywnienie wejścia informacyjnego</source>
            <extracomment> Information input triggered</extracomment>
            <translation> Активация информационного входа</translation>
        </message>
        <message id="kKindUnblocking">
            <source> Włączenie/wyłączenie odblokowania przejścia</source>
            <extracomment>Door unblocking start/end</extracomment>
            <translation> Включение/выключение разблокировки прохода</translation>
        </message>
        <message id="kKindRestart">
            <source> Restart modułu</source>
            <extracomment> Module restart</extracomment>
            <translation> Перезапуск модуля</translation>
        </message>
        <message id="kKindBlocking">
            <source> Włączenie/wyłączenie zablokowania przejścia</source>
            <extracomment>Door blocking start/end</extracomment>
            <translation> Включение/выключение блокировки прохода</translation>
        </message>
        <message id="kKindUsersData">
            <source> Dane użytkowników</source>
            <extracomment>Users data</extracomment>
            <translation> Данные пользователей</translation>
        </message>
        <message id="kKindServiceMode">
            <source> Włączenie/wyłączenie trybu serwisowego</source>
            <extracomment> Service mode start/end</extracomment>
            <translation> Включение/выключение сервисного режима</translation>
        </message>
        <message id="kKindClock">
            <source> Zegar</source>
            <extracomment> Clock</extracomment>
            <translation> Часы</translation>
        </message>
        <message id="kKindTerminalState">
            <source> Stan terminala</source>
            <extracomment>State of keypad/reader</extracomment>
            <translation> Состояние терминала</translation>
        </message>
        <message id="kKindAcState">
            <source> Stan zasilania sieciowego</source>
            <extracomment>AC power supply state</extracomment>
            <translation> Состояние сетевого питания</translation>
        </message>
        <message id="kKindBatteryState">
            <source>Stan akumulatora</source>
            <extracomment>Battery state</extracomment>
            <translation>Состояние аккумулятора</translation>
        </message>
        <message id="kSelectAll">
            <source>Zaznacz wszystko</source>
            <extracomment>Select all</extracomment>
            <translation>Отметить все</translation>
        </message>
        <message id="kDeselectAll">
            <source>Odznacz wszystko</source>
            <extracomment>Deselect all</extracomment>
            <translation>Снять отметку</translation>
        </message>
        <message id="kEvColDate">
            <source>Data</source>
            <extracomment>Date</extracomment>
            <translation>Дата</translation>
        </message>
        <message id="kEvColTime">
            <source>Czas</source>
            <extracomment>Time</extracomment>
            <translation>Время</translation>
        </message>
        <message id="kEvColEvents">
            <source>Zdarzenia</source>
            <extracomment>Events</extracomment>
            <translation>События</translation>
        </message>
        <message id="kEvColUser">
            <source>Użytkownik</source>
            <extracomment>User</extracomment>
            <translation>Пользователь</translation>
        </message>
        <message id="kEvColDetails">
            <source>Szczegóły</source>
            <extracomment>Details</extracomment>
            <translation>Подробности</translation>
        </message>
        <message id="kEvColModuleName">
            <source>Nazwa modułu</source>
            <extracomment>Module name</extracomment>
            <translation>Имя модуля</translation>
        </message>
        <message id="kEvColAddress">
            <source>Adres</source>
            <extracomment>Address</extracomment>
            <translation>Адрес</translation>
        </message>
        <message id="kEvColPayroll">
            <source>Nr księgowy</source>
            <extracomment>Ledger no.</extracomment>
            <translation>Учетный №</translation>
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
            <translation>Подождите</translation>
        </message>
        <message id="kEvOpeningDatabase">
            <source>Trwa otwieranie bazy zdarzeń</source>
            <extracomment>Loading data from database</extracomment>
            <translation>Открытие базы событий</translation>
        </message>
        <message id="kEvFilterOn">
            <source>Filtr zdarzeń włączony</source>
            <extracomment>Event filter enabled</extracomment>
            <translation>Фильтр событий включен</translation>
        </message>
        <message id="kEvFilterKinds">
            <source>Typy zdarzeń: %d z %d</source>
            <extracomment>Event kinds: %d of %d</extracomment>
            <translation>Типы событий: %d из %d</translation>
        </message>
        <message id="kEvFilterUsers">
            <source>Użytkownicy: %s</source>
            <extracomment>Users: %s</extracomment>
            <translation>Пользователи: %s</translation>
        </message>
        <message id="kEvFilterUserList">
            <source>Użytkownicy z listy: %d, grupy: %d</source>
            <extracomment>Users from the list: %d, groups: %d</extracomment>
            <translation>Пользователи из списка: %d, группы: %d</translation>
        </message>
        <message id="kEvFilterModules">
            <source>Moduły: %s</source>
            <extracomment>Modules: %s</extracomment>
            <translation>Модули: %s</translation>
        </message>
        <message id="kEvFilterFrom">
            <source>Od %s</source>
            <extracomment>From %s</extracomment>
            <translation>С %s</translation>
        </message>
        <message id="kEvFilterTo">
            <source>Do %s</source>
            <extracomment>To %s</extracomment>
            <translation>По %s</translation>
        </message>
        <message id="kEvSelectEvents">
            <source>Wybierz zdarzenia!</source>
            <extracomment>Select events!</extracomment>
            <translation>Выберите события!</translation>
        </message>
        <message id="kEvAllSystemUsers">
            <source>Wszyscy użytkownicy systemu</source>
            <extracomment>All system users</extracomment>
            <translation>Все пользователи системы</translation>
        </message>
        <message id="kEvNewFilter">
            <source>Nowy filtr</source>
            <extracomment>New filter</extracomment>
            <translation>Новый фильтр</translation>
        </message>
        <message id="kEvChooseFilter">
            <source>Wybierz filtr</source>
            <extracomment>Choose a filter</extracomment>
            <translation>Выберите фильтр</translation>
        </message>
        <message id="kEvDeleteFilterAsk">
            <source>Czy usunąć filtr zdarzeń &quot;%s&quot;?</source>
            <extracomment>Delete the event filter &quot;%s&quot;?</extracomment>
            <translation>Удалить фильтр событий &quot;%s&quot;?</translation>
        </message>
        <message id="kEvTotalLabel">
            <source> Całkowita liczba zdarzeń: </source>
            <extracomment>Total events number: </extracomment>
            <translation> Общее количество событий: </translation>
        </message>
        <message id="kEvMemoryFile">
            <source>%s (Memory:%d) --&gt; File:%s</source>
            <extracomment>%s (Memory:%d) --&gt; File:%s</extracomment>
            <translation>%s (Memory:%d) --&gt; File:%s</translation>
        </message>
        <message id="kEvToReadLabel">
            <source> Liczba zdarzeń do pobrania: </source>
            <extracomment>Number of events to be read: </extracomment>
            <translation> Количество событий для загрузки: </translation>
        </message>
        <message id="kEvTracking">
            <source>Śledzenie</source>
            <extracomment>Tracking</extracomment>
            <translation>Отслеживание</translation>
        </message>
        <message id="kEvTrackingHint">
            <source>Włączenie/wyłączenie śledzenia zdarzeń</source>
            <extracomment>Events tracking enable/disable</extracomment>
            <translation>Включение/выключение отслеживания событий</translation>
        </message>
        <message id="kEvReadoutHint">
            <source>Włączenie/wyłączenie pobierania zdarzeń</source>
            <extracomment>Events readout enable/disable</extracomment>
            <translation>Включение/выключение загрузки событий</translation>
        </message>
        <message id="kEvMenuEvents">
            <source>Zdarzenia</source>
            <extracomment>Events</extracomment>
            <translation>События</translation>
        </message>
        <message id="kEvMenuFilter">
            <source>Filtr zdarzeń</source>
            <extracomment>Event filter</extracomment>
            <translation>Фильтр событий</translation>
        </message>
        <message id="kEvMenuBackup">
            <source>Eksportuj</source>
            <extracomment>Export</extracomment>
            <translation>Экспортировать</translation>
        </message>
        <message id="kEvMenuColours">
            <source>Kolory zdarzeń</source>
            <extracomment>Event colours</extracomment>
            <translation>Цвета событий</translation>
        </message>
        <message id="kEvMenuExport">
            <source>Eksport</source>
            <extracomment>Export</extracomment>
            <translation>Экспорт</translation>
        </message>
        <message id="kEvMenuExportAs">
            <source>Eksport zdarzeń w formacie %s</source>
            <extracomment>Export events in %s format</extracomment>
            <translation>Экспорт событий в формате %s</translation>
        </message>
        <message id="kEvMenuToRead">
            <source>Zdarzenia do pobrania</source>
            <extracomment>Events to read</extracomment>
            <translation>События для загрузки</translation>
        </message>
        <message id="kEvMenuPresence">
            <source>Raport obecności</source>
            <extracomment>Presence report</extracomment>
            <translation>Отчёт присутствия</translation>
        </message>
        <message id="kEvMenuPresenceControl">
            <source>Kontrola obecności</source>
            <extracomment>Presence control</extracomment>
            <translation>Контроль присутствия</translation>
        </message>
        <message id="kEvMenuPreview">
            <source>Podgląd</source>
            <extracomment>Preview</extracomment>
            <translation>Просмотр</translation>
        </message>
        <message id="kEvMenuUserPreview">
            <source>Podgląd użytkownika</source>
            <extracomment>User preview</extracomment>
            <translation>Просмотр пользователя</translation>
        </message>
        <message id="kEvMenuReports">
            <source>Raporty</source>
            <extracomment>Reports</extracomment>
            <translation>Отчёты</translation>
        </message>
        <message id="kEvMenuMakeReport">
            <source>Wykonaj raport</source>
            <extracomment>Make a report</extracomment>
            <translation>Создать отчёт</translation>
        </message>
        <message id="kEvMenuArchive">
            <source>Eksport do archiwum</source>
            <extracomment>Export to the archive</extracomment>
            <translation>Экспорт в архив</translation>
        </message>
        <message id="kEvToReadTitle">
            <source> Liczba zdarzeń do pobrania: </source>
            <extracomment>Number of events to be read: </extracomment>
            <translation> Количество событий для загрузки: </translation>
        </message>
        <message id="kEvEventTypes">
            <source>Typy zdarzeń</source>
            <extracomment>Event types</extracomment>
            <translation>Типы событий</translation>
        </message>
        <message id="kEvInvert">
            <source>Odwróć zaznaczenie</source>
            <extracomment>Invert selection</extracomment>
            <translation>Обратить отметку</translation>
        </message>
        <message id="kEvApply">
            <source>Zastosuj</source>
            <extracomment>Apply</extracomment>
            <translation>Применить</translation>
        </message>
        <message id="kEvReset">
            <source>Resetuj</source>
            <extracomment>Reset</extracomment>
            <translation>Сбросить</translation>
        </message>
        <message id="kEvCancel">
            <source>Anuluj</source>
            <extracomment>Cancel</extracomment>
            <translation>Отмена</translation>
        </message>
        <message id="kEvSave">
            <source>Zapisz</source>
            <extracomment>Save</extracomment>
            <translation>Сохранить</translation>
        </message>
        <message id="kEvDelete">
            <source>Usuń</source>
            <extracomment>Remove</extracomment>
            <translation>Удалить</translation>
        </message>
        <message id="kEvUsersBox">
            <source>Użytkownicy</source>
            <extracomment>Users</extracomment>
            <translation>Пользователи</translation>
        </message>
        <message id="kEvModulesBox">
            <source>Moduły</source>
            <extracomment>Modules</extracomment>
            <translation>Модули</translation>
        </message>
        <message id="kEvFromDate">
            <source>Od</source>
            <extracomment>From</extracomment>
            <translation>С</translation>
        </message>
        <message id="kEvToDate">
            <source>Do</source>
            <extracomment>To</extracomment>
            <translation>По</translation>
        </message>
        <message id="kEvProgramEvents">
            <source>Zdarzenia programu</source>
            <extracomment>Program events</extracomment>
            <translation>События программы</translation>
        </message>
        <message id="kEvWindowTitle">
            <source>Zdarzenia</source>
            <extracomment>Events</extracomment>
            <translation>События</translation>
        </message>
        <message id="kEvDateRange">
            <source>Zakres dat</source>
            <extracomment>Date range</extracomment>
            <translation>Диапазон дат</translation>
        </message>
        <message id="kEvSavedFilters">
            <source>Zapisane filtry</source>
            <extracomment>Saved filters</extracomment>
            <translation>Сохраненные фильтры</translation>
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
            <translation>Долго открытая дверь</translation>
        </message>
        <message id="kAlDoorBlocked">
            <source>Przejście zablokowane</source>
            <extracomment> Door blocked</extracomment>
            <translation>Проход заблокирован</translation>
        </message>
        <message id="kAlForcedEntry">
            <source>Wejście siłowe</source>
            <extracomment>Forced entry</extracomment>
            <translation>Взлом</translation>
        </message>
        <message id="kAlScan">
            <source>Próba skanowania</source>
            <extracomment>5 invalid attempts</extracomment>
            <translation>Попытка сканирования</translation>
        </message>
        <message id="kAlService">
            <source>Włączenie trybu serwisowego</source>
            <extracomment>Start of service mode</extracomment>
            <translation>Включение сервисного режима</translation>
        </message>
        <message id="kAlClockFailure">
            <source>Awaria zegara</source>
            <extracomment>Failure of clock</extracomment>
            <translation>Неисправность часов</translation>
        </message>
        <message id="kAlNoTerminal">
            <source>Brak obecności terminala</source>
            <extracomment>No terminal presence</extracomment>
            <translation>Отсутствие терминала</translation>
        </message>
        <message id="kAlModuleTamper">
            <source>Sabotaż modułu</source>
            <extracomment>Module tamper</extracomment>
            <translation>Саботаж модуля</translation>
        </message>
        <message id="kAlBuf50">
            <source>Bufor zdarzeń zapełniony w 50%</source>
            <extracomment>Event log 50% filled</extracomment>
            <translation>Буфер событий заполнен на 50%</translation>
        </message>
        <message id="kAlBuf90">
            <source>Bufor zdarzeń zapełniony w 90%</source>
            <extracomment>Event log 90% filled</extracomment>
            <translation>Буфер событий заполнен на 90%</translation>
        </message>
        <message id="kAlDoorUnblocked">
            <source>Przejście odblokowane</source>
            <extracomment>Door unblocked</extracomment>
            <translation>Проход разблокирован</translation>
        </message>
        <message id="kAlAcFailure">
            <source>Awaria zasilania AC</source>
            <extracomment>AC supply failure</extracomment>
            <translation>Пропадание питания AC</translation>
        </message>
        <message id="kAlLowBattery">
            <source>Rozładowany akumulator</source>
            <extracomment>Low battery</extracomment>
            <translation>Аккумулятор разряжен</translation>
        </message>
        <message id="kAlNoBattery">
            <source>Brak akumulatora</source>
            <extracomment>Lack of battery</extracomment>
            <translation>Нет аккумулятора</translation>
        </message>
        <message id="kAlDoorOpen">
            <source>Otwarte drzwi</source>
            <extracomment>Door open</extracomment>
            <translation>Открытая дверь</translation>
        </message>
        <message id="kAlTerminalTamper">
            <source>Sabotaż terminala</source>
            <extracomment>Keypad/reader tamper</extracomment>
            <translation>Саботаж терминала</translation>
        </message>
        <message id="kAlOutput1">
            <source>Wyjście 1</source>
            <extracomment>Output 1</extracomment>
            <translation>Выход 1</translation>
        </message>
        <message id="kAlOutput2">
            <source>Wyjście 2</source>
            <extracomment>Output 2</extracomment>
            <translation>Выход 2</translation>
        </message>
        <message id="kAlRelay">
            <source>Przekaźnik</source>
            <extracomment>Relay</extracomment>
            <translation>Реле</translation>
        </message>
        <message id="kAlPowerGroup">
            <source>Stan zasilania</source>
            <extracomment>Power supply state</extracomment>
            <translation>Состояние питания</translation>
        </message>
        <message id="kAlTerminalsGroup">
            <source>Stan terminali</source>
            <extracomment>State of keypad/reader</extracomment>
            <translation>Состояние терминалов</translation>
        </message>
        <message id="kAlDoorGroup">
            <source>Stan przejścia</source>
            <extracomment>Door state</extracomment>
            <translation>Состояние прохода</translation>
        </message>
        <message id="kAlIoGroup">
            <source>Stan wejść, wyjść, przekaźnika</source>
            <extracomment>Inputs, outputs, relay state</extracomment>
            <translation>Состояние входов, выходов, реле</translation>
        </message>
        <message id="kAlWindowCaption">
            <source>Sygnalizacja stanow alarmowych</source>
            <extracomment>Alarm state signalling</extracomment>
            <translation>Сигнализация тревожных состояний</translation>
        </message>
        <message id="kAlNoSoundDevice">
            <source>Brak urządzenia dźwiękowego – sygnalizacja tylko na ekranie</source>
            <extracomment>No sound device – signalling on the screen only</extracomment>
            <translation>Нет звукового устройства - сигнализация только на экране</translation>
        </message>
        <message id="kAlPopupSetting">
            <source>Pokaż okno przy alarmie</source>
            <extracomment>Show the window on an alarm</extracomment>
            <translation>Показывать окно при тревоге</translation>
        </message>
        <message id="kAlSoundSetting">
            <source>Sygnalizacja dźwiękowa</source>
            <extracomment>Sound signalling</extracomment>
            <translation>Звуковая сигнализация</translation>
        </message>
        <message id="kAlSoundFile">
            <source>Plik dźwięku</source>
            <extracomment>Sound file</extracomment>
            <translation>Звуковой файл</translation>
        </message>
        <message id="kAlWavFilter">
            <source>Plik (*.wav)</source>
            <extracomment>File (*.wav)</extracomment>
            <translation>Файл (*.wav)</translation>
        </message>
        <message id="kAlAcknowledgeHint">
            <source>Potwierdź</source>
            <extracomment>Acknowledge</extracomment>
            <translation>Подтвердить</translation>
        </message>
        <message id="kAlAlarmModules">
            <source>Moduły z niepotwierdzonymi alarmami</source>
            <extracomment>Modules with unacknowledged alarms</extracomment>
            <translation>Модули с неподтвержденными тревогами</translation>
        </message>
        <message id="kAlNotifyBody">
            <source>Moduł %d  %s</source>
            <extracomment>Module %d  %s</extracomment>
            <translation>Модуль %d  %s</translation>
        </message>
        <message id="kAlChooseSound">
            <source>Wybierz dźwięk alarmu</source>
            <extracomment>Choose the alarm sound</extracomment>
            <translation>Выберите звук тревоги</translation>
        </message>
        <message id="kAlSettingsGroup">
            <source>Sygnalizacja</source>
            <extracomment>Signalling</extracomment>
            <translation>Сигнализация</translation>
        </message>
        <message id="kAlSoundUnplayable">
            <source>Nie można odtworzyć pliku %s; gra wbudowany dźwięk</source>
            <extracomment>Cannot play the file %s; the built-in sound plays</extracomment>
            <translation>Не удается воспроизвести файл %s; звучит встроенный звук</translation>
        </message>
        <message id="kCentralProgressNotSite">
            <source>wiersz postępu źródła %s nie należy do tego obiektu</source>
            <extracomment>the progress row of source %s is not this site's</extracomment>
            <translation>строка прогресса источника %s не относится к этому объекту</translation>
        </message>
        <message id="kCentralDiverged">
            <source>lokalny wiersz %d nie jest wierszem zapisanym jako znacznik (baza odtworzona, zastąpiona albo zmieniona)</source>
            <extracomment>the local row %d is not the row stored as the mark (the database was restored, replaced or changed)</extracomment>
            <translation>локальная строка %d не является строкой, записанной как метка (база восстановлена, заменена или изменена)</translation>
        </message>
        <message id="kCentralMarkBack">
            <source>znacznik źródła %s cofnął się</source>
            <extracomment>the mark of source %s went back</extracomment>
            <translation>метка источника %s сдвинулась назад</translation>
        </message>
        <message id="kCentralLocalUnreadable">
            <source>nie można odczytać bazy zdarzeń</source>
            <extracomment>the event database cannot be read</extracomment>
            <translation>не удается прочитать базу событий</translation>
        </message>
        <message id="kCentralGroup">
            <source>Centralny magazyn zdarzeń</source>
            <extracomment>Central event store</extracomment>
            <translation>Центральное хранилище событий</translation>
        </message>
        <message id="kCentralConninfo">
            <source>Połączenie (conninfo):</source>
            <extracomment>Connection (conninfo):</extracomment>
            <translation>Подключение (conninfo):</translation>
        </message>
        <message id="kCentralPushOn">
            <source>Wysyłaj zdarzenia do magazynu centralnego</source>
            <extracomment>Push the events into the central store</extracomment>
            <translation>Отправлять события в центральное хранилище</translation>
        </message>
        <message id="kCentralPasswordRefused">
            <source>Tekst połączenia zawiera hasło. Zapisz hasło w ~/.pgpass albo użyj certyfikatu klienta; ustawień magazynu centralnego nie zapisano.</source>
            <extracomment>The connection text holds a password. Keep the password in ~/.pgpass or use a client certificate; the central store settings were not saved.</extracomment>
            <translation>Строка подключения содержит пароль. Сохраните пароль в ~/.pgpass или используйте сертификат клиента; настройки центрального хранилища не сохранены.</translation>
        </message>
        <message id="kCentralStatusWaiting">
            <source>Centrala: czeka %d zdarzenie|Centrala: czekają %d zdarzenia|Centrala: czeka %d zdarzeń</source>
            <extracomment>Central store: %d event waiting|Central store: %d events waiting</extracomment>
            <translation>Центр: ожидает %d событие|Центр: ожидают %d события|Центр: ожидают %d событий</translation>
        </message>
        <message id="kCentralStatusStarting">
            <source>Centrala: łączenie</source>
            <extracomment>Central store: connecting</extracomment>
            <translation>Центр: подключение</translation>
        </message>
        <message id="kCentralStatusError">
            <source>%s; ostatni błąd: %s</source>
            <extracomment>%s; last error: %s</extracomment>
            <translation>%s; последняя ошибка: %s</translation>
        </message>
        <message id="kCentralStatusSent">
            <source>Centrala: wszystko wysłane</source>
            <extracomment>Central store: every event sent</extracomment>
            <translation>Центр: все отправлено</translation>
        </message>
    </context>
    <context>
        <name>schedules</name>
        <message id="kSchDailyLimit">
            <source>Wyczerpano limit schematów dziennych!</source>
            <extracomment>Daily schedule limit exhausted!</extracomment>
            <translation>Исчерпан лимит дневных расписаний!</translation>
        </message>
        <message id="kSchExists">
            <source>Podany schemat czasowy już istnieje</source>
            <extracomment>Entered schedule already exist</extracomment>
            <translation>Указанное временное расписание уже существует</translation>
        </message>
        <message id="kSchDailyDefaultName">
            <source>Sch. dzienny </source>
            <extracomment>Daily sch. </extracomment>
            <translation>Dnevnoe rasp. </translation>
        </message>
        <message id="kSchDeleteDaily">
            <source>Czy usunąć schemat dzienny?</source>
            <extracomment>Remove daily schedule?</extracomment>
            <translation>Удалить дневное расписание?</translation>
        </message>
        <message id="kSchFrameNotAdded">
            <source>Nie można dodać ramki czasowej</source>
            <extracomment>Time slot cennot be added</extracomment>
            <translation>Не удается добавить временной интервал</translation>
        </message>
        <message id="kSchFrameCounters">
            <source>Liczba ramek czasowych %d   pozostało wolnych %d</source>
            <extracomment>Number of time slots %d   remained available %d</extracomment>
            <translation>Количество временных интервалов %d   осталось свободных %d</translation>
        </message>
        <message id="kSchDailyMissing">
            <source>Schemat dzienny %d nie istnieje</source>
            <extracomment>Daily schedule %d does not exist</extracomment>
            <translation>Дневное расписание %d не существует</translation>
        </message>
        <message id="kSchFrameMissing">
            <source>Ramka %d nie istnieje</source>
            <extracomment>Frame %d does not exist</extracomment>
            <translation>Интервал %d не существует</translation>
        </message>
        <message id="kSchInvalidTime">
            <source>Niepoprawny czas ramki (od 00:00 do 23:59, do najpóźniej 24:00)</source>
            <extracomment>Invalid frame time (from 00:00 to 23:59, to 24:00 at the latest)</extracomment>
            <translation>Неверное время интервала (с 00:00 до 23:59, до не позднее 24:00)</translation>
        </message>
        <message id="kSchDailyUsedBy">
            <source>Schemat dzienny %s jest używany w schematach tygodniowych: %s.Te dni otrzymają brak dostępu.</source>
            <extracomment>Daily schedule %s is used in the weekly schedules: %s.
Those days will get no access.</extracomment>
            <translation>Дневное расписание %s используется в недельных расписаниях: %s.
Эти дни получат запрет доступа.</translation>
        </message>
        <message id="kSchWeeklyLimit">
            <source>Wyczerpano limit schematów tygodniowych!</source>
            <extracomment>Weekly schedule limit is finished</extracomment>
            <translation>Исчерпан лимит недельных расписаний!</translation>
        </message>
        <message id="kSchWeeklyDefaultName">
            <source>Schem. tyg. </source>
            <extracomment>Weekly sch. </extracomment>
            <translation>Nedeljnoe rasp. </translation>
        </message>
        <message id="kSchWeeklyUsedByUsers">
            <source>Schemat %s został już przydzielony użytkownikom!Usunięcie schematu spowoduje ustawienie brak dostępu tym użytkownikom.</source>
            <extracomment>Schedule %s has already been assigned to users!
Removing the schedule will set no access for those users.</extracomment>
            <translation>Расписание %s уже назначено пользователям!
Удаление расписания установит этим пользователям запрет доступа.</translation>
        </message>
        <message id="kSchWeeklyUsedByDoor">
            <source>Schemat %s jest wykorzystywany do sterowania odblokowaniem/zablokowaniem przejścia!</source>
            <extracomment>Schedule %s controls the door unblocking/blocking!</extracomment>
            <translation>Расписание %s используется для управления разблокировкой/блокировкой прохода!</translation>
        </message>
        <message id="kSchDeleteWeekly">
            <source>Czy usunąć schemat tygodniowy?</source>
            <extracomment>Remove weekly schedule?</extracomment>
            <translation>Удалить недельное расписание?</translation>
        </message>
        <message id="kSchAttention">
            <source>Uwaga!</source>
            <extracomment>Warning!</extracomment>
            <translation>Внимание!</translation>
        </message>
        <message id="kSchWeeklyCounters">
            <source>Liczba schematów tygodniowych %d   pozostało wolnych %d</source>
            <extracomment>Number of weekly schedules %d   remained available %d</extracomment>
            <translation>Количество недельных расписаний %d   осталось свободных %d</translation>
        </message>
        <message id="kSchWeeklyMissing">
            <source>Schemat tygodniowy %d nie istnieje</source>
            <extracomment>Weekly schedule %d does not exist</extracomment>
            <translation>Недельное расписание %d не существует</translation>
        </message>
        <message id="kSchWeeklyForDoor">
            <source>Schemat %s steruje przejściem i nie może być przydzielony użytkownikom</source>
            <extracomment>Schedule %s controls the passage and cannot be assigned to users</extracomment>
            <translation>Расписание %s управляет проходом и не может быть назначено пользователям</translation>
        </message>
        <message id="kSchUserMissing">
            <source>Użytkownik %d nie istnieje</source>
            <extracomment>User %d does not exist</extracomment>
            <translation>Пользователь %d не существует</translation>
        </message>
        <message id="kSchGroupMissing">
            <source>Grupa %d nie istnieje</source>
            <extracomment>Group %d does not exist</extracomment>
            <translation>Группа %d не существует</translation>
        </message>
        <message id="kSchModuleMissing">
            <source>Moduł o adresie %d nie istnieje</source>
            <extracomment>The module of address %d does not exist</extracomment>
            <translation>Модуль с адресом %d не существует</translation>
        </message>
        <message id="kSchAccess">
            <source>Dostęp</source>
            <extracomment>Access</extracomment>
            <translation>Доступ</translation>
        </message>
        <message id="kSchNoAccess">
            <source>Brak dostępu</source>
            <extracomment>Access denied</extracomment>
            <translation>Нет доступа</translation>
        </message>
        <message id="kSchNoChange">
            <source>   -----</source>
            <extracomment>   -----</extracomment>
            <translation>   -----</translation>
        </message>
        <message id="kSchDoorOpenAllDay">
            <source>Przejście otwarte cały czas</source>
            <extracomment>Passage open all the time</extracomment>
            <translation>Проход открыт все время</translation>
        </message>
        <message id="kSchDoorClosedAllDay">
            <source>Przejście zamknięte cały czas</source>
            <extracomment>Passage closed all the time</extracomment>
            <translation>Проход закрыт все время</translation>
        </message>
        <message id="kSchExceptionDefaultName">
            <source>Wyjątek</source>
            <extracomment>Exception</extracomment>
            <translation>Iskljuchenie</translation>
        </message>
        <message id="kSchNotContinuous">
            <source>Nie można utworzyć wyjątku ponieważzaznaczony przedział czasu nie jest ciągły!</source>
            <extracomment>Cannot create an exception because
the marked time span is not continuous!</extracomment>
            <translation>Невозможно создать исключение, так как
отмеченный период времени не является непрерывным!</translation>
        </message>
        <message id="kSchEnterExceptionName">
            <source>Wprowadź nazwę wyjątku!</source>
            <extracomment>Enter the exception name!</extracomment>
            <translation>Введите название исключения!</translation>
        </message>
        <message id="kSchEnterCorrectDate">
            <source>Wprowadź poprawną datę!</source>
            <extracomment>Enter the correct date!</extracomment>
            <translation>Введите правильную дату!</translation>
        </message>
        <message id="kSchExcDailyDefaultName">
            <source>Sch. dzienny wyj. </source>
            <extracomment>Exceptional daily schedule</extracomment>
            <translation>Dnevnoe iskl. </translation>
        </message>
        <message id="kSchDeleteExcDaily">
            <source>Czy usunąć wyjątkowy schemat dzienny?</source>
            <extracomment>Remove exceptional daily schedule?</extracomment>
            <translation>Удалить дневное расписание исключения?</translation>
        </message>
        <message id="kSchExceptionLimit">
            <source>Wyczerpano limit wyjątków!</source>
            <extracomment>The exception limit has been reached!</extracomment>
            <translation>Исчерпан лимит исключений!</translation>
        </message>
        <message id="kSchExcScheduleLimit">
            <source>Wyczerpano limit wyjątkowych schematów dziennych!</source>
            <extracomment>The limit of exceptional daily schedules has been reached!</extracomment>
            <translation>Исчерпан лимит дневных расписаний исключений!</translation>
        </message>
        <message id="kSchExcFrameLimit">
            <source>Wyczerpano limit wyjątkowych ramek czasowych!</source>
            <extracomment>The limit of exceptional time frames has been reached!</extracomment>
            <translation>Исчерпан лимит временных интервалов исключений!</translation>
        </message>
        <message id="kSchEndBeforeStart">
            <source>Koniec wyjątku nie może być wcześniejszy niż jego początek!</source>
            <extracomment>The end of an exception cannot be earlier than its start!</extracomment>
            <translation>Конец исключения не может быть раньше его начала!</translation>
        </message>
        <message id="kSchExceptionMissing">
            <source>Wyjątek %d nie istnieje</source>
            <extracomment>Exception %d does not exist</extracomment>
            <translation>Исключение %d не существует</translation>
        </message>
        <message id="kSchExcScheduleMissing">
            <source>Wyjątkowy schemat dzienny %d nie istnieje</source>
            <extracomment>Exceptional daily schedule %d does not exist</extracomment>
            <translation>Дневное расписание исключения %d не существует</translation>
        </message>
        <message id="kSchExcFrameAfterEnd">
            <source>Ostatnia ramka kończy się o północy: nie można dodać następnej</source>
            <extracomment>The last frame ends at midnight: no further one can be added</extracomment>
            <translation>Последний интервал заканчивается в полночь: нельзя добавить следующий</translation>
        </message>
        <message id="kSchNoMarkedDays">
            <source>Nie zaznaczono żadnego dnia</source>
            <extracomment>No day is marked</extracomment>
            <translation>Не отмечено ни одного дня</translation>
        </message>
        <message id="kSchDayMon">
            <source>Pn</source>
            <extracomment>Mo</extracomment>
            <translation>Пн</translation>
        </message>
        <message id="kSchDayMon+1">
            <source>Wt</source>
            <extracomment>Tu</extracomment>
            <translation>Вт</translation>
        </message>
        <message id="kSchDayMon+2">
            <source>Śr</source>
            <extracomment>We</extracomment>
            <translation>Ср</translation>
        </message>
        <message id="kSchDayMon+3">
            <source>Cz</source>
            <extracomment>Th</extracomment>
            <translation>Чт</translation>
        </message>
        <message id="kSchDayMon+4">
            <source>Pt</source>
            <extracomment>Fr</extracomment>
            <translation>Пт</translation>
        </message>
        <message id="kSchDayMon+5">
            <source>So</source>
            <extracomment>Sa</extracomment>
            <translation>Сб</translation>
        </message>
        <message id="kSchDaySun">
            <source>Nd</source>
            <extracomment>Su</extracomment>
            <translation>Вс</translation>
        </message>
        <message id="kExpModuleMissing">
            <source>Moduł o adresie %d nie istnieje w konfiguracji</source>
            <extracomment>The module of address %d does not exist in the configuration</extracomment>
            <translation>Модуль с адресом %d не существует в конфигурации</translation>
        </message>
        <message id="kExpUserMissing">
            <source>Użytkownik %s nie istnieje</source>
            <extracomment>User %s does not exist</extracomment>
            <translation>Пользователь %s не существует</translation>
        </message>
        <message id="kExpNoRecord">
            <source>Użytkownik nie ma zapisu dla modułu %d</source>
            <extracomment>The user has no record for module %d</extracomment>
            <translation>У пользователя нет записи для модуля %d</translation>
        </message>
        <message id="kExpNotPresent">
            <source>Użytkownik nie jest obecny w module %d</source>
            <extracomment>The user is not present in module %d</extracomment>
            <translation>Пользователь не присутствует в модуле %d</translation>
        </message>
        <message id="kExpPresent">
            <source>Użytkownik jest obecny w module %d</source>
            <extracomment>The user is present in module %d</extracomment>
            <translation>Пользователь присутствует в модуле %d</translation>
        </message>
        <message id="kExpNotYetWritten">
            <source>Użytkownik nie został jeszcze zapisany do modułu</source>
            <extracomment>The user has not been written to the module yet</extracomment>
            <translation>Пользователь еще не записан в модуль</translation>
        </message>
        <message id="kExpChangeNotWritten">
            <source>Zmiany użytkownika nie zostały jeszcze zapisane do modułu</source>
            <extracomment>The user's changes have not been written to the module yet</extracomment>
            <translation>Изменения пользователя еще не записаны в модуль</translation>
        </message>
        <message id="kExpRemovalPending">
            <source>Usunięcie użytkownika nie zostało jeszcze zapisane do modułu</source>
            <extracomment>The user's removal has not been written to the module yet</extracomment>
            <translation>Удаление пользователя еще не записано в модуль</translation>
        </message>
        <message id="kExpGroup">
            <source>Użytkownik należy do grupy %d: %s</source>
            <extracomment>The user belongs to group %d: %s</extracomment>
            <translation>Пользователь входит в группу %d: %s</translation>
        </message>
        <message id="kExpLimitZero">
            <source>Limit wejść: wyczerpany</source>
            <extracomment>Entry limit: used up</extracomment>
            <translation>Лимит входов: исчерпан</translation>
        </message>
        <message id="kExpLimitOff">
            <source>Limit wejść: wyłączony</source>
            <extracomment>Entry limit: off</extracomment>
            <translation>Лимит входов: выключен</translation>
        </message>
        <message id="kExpLimitN">
            <source>Limit wejść: %d</source>
            <extracomment>Entry limit: %d</extracomment>
            <translation>Лимит входов: %d</translation>
        </message>
        <message id="kExpWeeklyAccess">
            <source>Schemat użytkownika: Dostęp o każdej porze</source>
            <extracomment>User's schedule: Access at any time</extracomment>
            <translation>Расписание пользователя: Доступ в любое время</translation>
        </message>
        <message id="kExpWeeklyNoAccess">
            <source>Schemat użytkownika: Brak dostępu</source>
            <extracomment>User's schedule: No access</extracomment>
            <translation>Расписание пользователя: Нет доступа</translation>
        </message>
        <message id="kExpWeeklyN">
            <source>Schemat tygodniowy użytkownika %d: %s</source>
            <extracomment>User's weekly schedule %d: %s</extracomment>
            <translation>Недельное расписание пользователя %d: %s</translation>
        </message>
        <message id="kExpWeeklyMissing">
            <source>Schemat tygodniowy %d nie istnieje</source>
            <extracomment>Weekly schedule %d does not exist</extracomment>
            <translation>Недельное расписание %d не существует</translation>
        </message>
        <message id="kExpException">
            <source>Wyjątek %d &quot;%s&quot; obejmuje datę %s: %s</source>
            <extracomment>Exception %d &quot;%s&quot; covers the date %s: %s</extracomment>
            <translation>Исключение %d &quot;%s&quot; охватывает дату %s: %s</translation>
        </message>
        <message id="kExpExceptionNoChange">
            <source>Wyjątek %d &quot;%s&quot; obejmuje datę %s bez zmiany dla tego schematu</source>
            <extracomment>Exception %d &quot;%s&quot; covers the date %s without a change for this schedule</extracomment>
            <translation>Исключение %d &quot;%s&quot; охватывает дату %s без изменения для этого расписания</translation>
        </message>
        <message id="kExpDayValue">
            <source>Dzień %s: %s</source>
            <extracomment>Day %s: %s</extracomment>
            <translation>День %s: %s</translation>
        </message>
        <message id="kExpInFrame">
            <source>Godzina %s mieści się w ramce %s-%s</source>
            <extracomment>The hour %s lies in the frame %s-%s</extracomment>
            <translation>Время %s попадает в интервал %s-%s</translation>
        </message>
        <message id="kExpNoFrame">
            <source>Godzina %s nie mieści się w żadnej ramce schematu %s</source>
            <extracomment>The hour %s lies in no frame of schedule %s</extracomment>
            <translation>Время %s не попадает ни в один интервал расписания %s</translation>
        </message>
        <message id="kExpDoorBlockedTime">
            <source>Przejście zablokowane w godzinach %s-%s</source>
            <extracomment>Passage blocked in the hours %s-%s</extracomment>
            <translation>Проход заблокирован в часы %s-%s</translation>
        </message>
        <message id="kExpDoorBlockedSchedule">
            <source>Przejście zablokowane według schematu %d: %s</source>
            <extracomment>Passage blocked by schedule %d: %s</extracomment>
            <translation>Проход заблокирован по расписанию %d: %s</translation>
        </message>
        <message id="kExpDoorUnblockedTime">
            <source>Przejście odblokowane w godzinach %s-%s</source>
            <extracomment>Passage unblocked in the hours %s-%s</extracomment>
            <translation>Проход разблокирован в часы %s-%s</translation>
        </message>
        <message id="kExpDoorUnblockedSchedule">
            <source>Przejście odblokowane według schematu %d: %s</source>
            <extracomment>Passage unblocked by schedule %d: %s</extracomment>
            <translation>Проход разблокирован по расписанию %d: %s</translation>
        </message>
        <message id="kExpGranted">
            <source>Dostęp</source>
            <extracomment>Access</extracomment>
            <translation>Доступ</translation>
        </message>
        <message id="kExpDenied">
            <source>Brak dostępu</source>
            <extracomment>Access denied</extracomment>
            <translation>Нет доступа</translation>
        </message>
        <message id="kExpCardMissing">
            <source>Karta %s nie należy do żadnego użytkownika</source>
            <extracomment>The card %s belongs to no user</extracomment>
            <translation>Карта %s не принадлежит ни одному пользователю</translation>
        </message>
        <message id="kExpExcDaily">
            <source>wyjątkowy schemat dzienny %d: %s</source>
            <extracomment>exceptional daily schedule %d: %s</extracomment>
            <translation>дневное расписание исключения %d: %s</translation>
        </message>
        <message id="kSchRowExcFrames">
            <source>Ramki wyjątkowe</source>
            <extracomment>Exceptional frames</extracomment>
            <translation>Интервалы исключений</translation>
        </message>
        <message id="kSchRowMissing">
            <source>brak</source>
            <extracomment>none</extracomment>
            <translation>нет</translation>
        </message>
        <message id="kHarCaption">
            <source>Harmonogramy dostępu użytkowników</source>
            <extracomment>Users access schedules</extracomment>
            <translation>Расписания доступа пользователей</translation>
        </message>
        <message id="kHarWeeklyPart">
            <source>Schematy tygodniowe</source>
            <extracomment>Weekly schedules</extracomment>
            <translation>Недельные расписания</translation>
        </message>
        <message id="kHarNr">
            <source>Nr</source>
            <extracomment>No.</extracomment>
            <translation>№</translation>
        </message>
        <message id="kHarScheduleName">
            <source>Nazwa schematu</source>
            <extracomment>Schedule name</extracomment>
            <translation>Название расписания</translation>
        </message>
        <message id="kHarAddWeekly">
            <source>Dodaj harmonogram</source>
            <extracomment>Add schedule</extracomment>
            <translation>Добавить расписание</translation>
        </message>
        <message id="kHarRemoveWeekly">
            <source>Usuń harmonogram</source>
            <extracomment>Remove schedule</extracomment>
            <translation>Удалить расписание</translation>
        </message>
        <message id="kHarWeeklyNumberHint">
            <source>Numer nowego schematu tygodniowego</source>
            <extracomment>Number of the new weekly schedule</extracomment>
            <translation>Номер нового недельного расписания</translation>
        </message>
        <message id="kHarExceptions">
            <source>Wyjątki</source>
            <extracomment>Exceptions</extracomment>
            <translation>Исключения</translation>
        </message>
        <message id="kHarExceptionDetails">
            <source>Szczegóły wyjątków</source>
            <extracomment>Exceptions details</extracomment>
            <translation>Подробности исключений</translation>
        </message>
        <message id="kHarRead">
            <source>Odczyt</source>
            <extracomment>Read</extracomment>
            <translation>Чтение</translation>
        </message>
        <message id="kHarWrite">
            <source>Zapis</source>
            <extracomment>Save</extracomment>
            <translation>Запись</translation>
        </message>
        <message id="kHarAskRead">
            <source>Czy odczytać harmonogramy z modułów?</source>
            <extracomment>Read schedules from modules?</extracomment>
            <translation>Прочитать расписания из модулей?</translation>
        </message>
        <message id="kHarAskWrite">
            <source>Czy zapisać harmonogramy do modułów?</source>
            <extracomment>Save schedules to modules?</extracomment>
            <translation>Записать расписания в модули?</translation>
        </message>
        <message id="kHarLp">
            <source>Lp.</source>
            <extracomment>No.</extracomment>
            <translation>№</translation>
        </message>
        <message id="kHarTimeSlots">
            <source>Ramki czasowe</source>
            <extracomment>Time slots</extracomment>
            <translation>Временные интервалы</translation>
        </message>
        <message id="kHarFrom">
            <source>od</source>
            <extracomment>from</extracomment>
            <translation>с</translation>
        </message>
        <message id="kHarTo">
            <source>do</source>
            <extracomment>to</extracomment>
            <translation>по</translation>
        </message>
        <message id="kHarAddDaily">
            <source>Dodaj s. dzienny</source>
            <extracomment>Add daily sch.</extracomment>
            <translation>Добавить дн. расп.</translation>
        </message>
        <message id="kHarRemoveDaily">
            <source>Usuń s. dzienny</source>
            <extracomment>Remove daily sch.</extracomment>
            <translation>Удалить дн. расп.</translation>
        </message>
        <message id="kHarAddFrame">
            <source>Dodaj ramkę</source>
            <extracomment>Add frame</extracomment>
            <translation>Добавить интервал</translation>
        </message>
        <message id="kHarRemoveFrame">
            <source>Usuń ramkę</source>
            <extracomment>Remove frame</extracomment>
            <translation>Удалить интервал</translation>
        </message>
        <message id="kHarDailyNumberHint">
            <source>Numer nowego schematu dziennego</source>
            <extracomment>New daily schedule number</extracomment>
            <translation>Номер нового дневного расписания</translation>
        </message>
        <message id="kHarFrameListHint">
            <source>Lista ramek czasowych</source>
            <extracomment>List of time frames</extracomment>
            <translation>Список временных интервалов</translation>
        </message>
        <message id="kHarDailyPart">
            <source>Schematy dzienne</source>
            <extracomment>Daily schedules</extracomment>
            <translation>Дневные расписания</translation>
        </message>
        <message id="kHarDailySchedule">
            <source>Schem. dzienne</source>
            <extracomment>Daily sched.</extracomment>
            <translation>Дн. расписания</translation>
        </message>
        <message id="kWyjCaption">
            <source>Kalendarz dat wyjątkowych</source>
            <extracomment>Exceptional dates calendar</extracomment>
            <translation>Календарь дат исключений</translation>
        </message>
        <message id="kWyjPriority">
            <source>Priorytet wyjątku</source>
            <extracomment>Exception priority</extracomment>
            <translation>Приоритет исключения</translation>
        </message>
        <message id="kWyjAdd">
            <source>Dodaj</source>
            <extracomment>Add</extracomment>
            <translation>Добавить</translation>
        </message>
        <message id="kWyjRemove">
            <source>Usuń</source>
            <extracomment>Remove</extracomment>
            <translation>Удалить</translation>
        </message>
        <message id="kWyjDetails">
            <source>Szczegóły</source>
            <extracomment>Details</extracomment>
            <translation>Подробности</translation>
        </message>
        <message id="kWyjName">
            <source>Nazwa</source>
            <extracomment>Name</extracomment>
            <translation>Название</translation>
        </message>
        <message id="kWyjDay">
            <source>Dzień wyjątku</source>
            <extracomment>Exception day</extracomment>
            <translation>День исключения</translation>
        </message>
        <message id="kWyjEveryYear">
            <source>Stosuj ten wyjątek każdego roku</source>
            <extracomment>Apply this exception every year</extracomment>
            <translation>Применять это исключение каждый год</translation>
        </message>
        <message id="kWyjOneDay">
            <source>Wyjątek jednodniowy</source>
            <extracomment>One-day exception </extracomment>
            <translation>Однодневное исключение</translation>
        </message>
        <message id="kWyjApply">
            <source>Zastosuj</source>
            <extracomment>Apply</extracomment>
            <translation>Применить</translation>
        </message>
        <message id="kWyjRemoveMarking">
            <source>Usuń zaznaczenie</source>
            <extracomment>Remove marking</extracomment>
            <translation>Снять отметку</translation>
        </message>
        <message id="kWyjCreate">
            <source>Utwórz wyjątek</source>
            <extracomment>Create exception</extracomment>
            <translation>Создать исключение</translation>
        </message>
        <message id="kWyjEnd">
            <source>do</source>
            <extracomment>to</extracomment>
            <translation>по</translation>
        </message>
        <message id="kWyjMonth1">
            <source>Styczeń</source>
            <extracomment>January</extracomment>
            <translation>Январь</translation>
        </message>
        <message id="kWyjMonth1+1">
            <source>Luty</source>
            <extracomment>February</extracomment>
            <translation>Февраль</translation>
        </message>
        <message id="kWyjMonth1+2">
            <source>Marzec</source>
            <extracomment>March</extracomment>
            <translation>Март</translation>
        </message>
        <message id="kWyjMonth1+3">
            <source>Kwiecień</source>
            <extracomment>April</extracomment>
            <translation>Апрель</translation>
        </message>
        <message id="kWyjMonth1+4">
            <source>Maj</source>
            <extracomment>May</extracomment>
            <translation>Май</translation>
        </message>
        <message id="kWyjMonth1+5">
            <source>Czerwiec</source>
            <extracomment>June</extracomment>
            <translation>Июнь</translation>
        </message>
        <message id="kWyjMonth1+6">
            <source>Lipiec</source>
            <extracomment>July</extracomment>
            <translation>Июль</translation>
        </message>
        <message id="kWyjMonth1+7">
            <source>Sierpień</source>
            <extracomment>August</extracomment>
            <translation>Август</translation>
        </message>
        <message id="kWyjMonth1+8">
            <source>Wrzesień</source>
            <extracomment>September</extracomment>
            <translation>Сентябрь</translation>
        </message>
        <message id="kWyjMonth1+9">
            <source>Październik</source>
            <extracomment>October</extracomment>
            <translation>Октябрь</translation>
        </message>
        <message id="kWyjMonth1+10">
            <source>Listopad</source>
            <extracomment>November</extracomment>
            <translation>Ноябрь</translation>
        </message>
        <message id="kWyjMonth1+11">
            <source>Grudzień</source>
            <extracomment>December</extracomment>
            <translation>Декабрь</translation>
        </message>
        <message id="kDetCaption">
            <source>Szczegóły wyjątków</source>
            <extracomment>Exceptions details</extracomment>
            <translation>Подробности исключений</translation>
        </message>
        <message id="kDetExcSchedules">
            <source>Schematy dzienne wyjątkowe</source>
            <extracomment>Exceptional daily schedules</extracomment>
            <translation>Дневные расписания исключений</translation>
        </message>
        <message id="kDetExcFrames">
            <source>Ramki czasowe wyjątkowe</source>
            <extracomment>Exceptional slots</extracomment>
            <translation>Временные интервалы исключений</translation>
        </message>
        <message id="kDetAddSchedule">
            <source>Dodaj schemat</source>
            <extracomment>Add schedule</extracomment>
            <translation>Добавить расписание</translation>
        </message>
        <message id="kDetRemoveSchedule">
            <source>Usuń schemat</source>
            <extracomment>Remove schedule</extracomment>
            <translation>Удалить расписание</translation>
        </message>
        <message id="kDetExceptionsRows">
            <source>Wyjątki</source>
            <extracomment>Exceptions</extracomment>
            <translation>Исключения</translation>
        </message>
        <message id="kDetWeeklyRows">
            <source>Schemat tygodniowy</source>
            <extracomment>Weekly schedule</extracomment>
            <translation>Недельное расписание</translation>
        </message>
        <message id="kDetValueColumn">
            <source>Sch. dzienny wyjątkowy</source>
            <extracomment>Exceptional daily sch.</extracomment>
            <translation>Дн. расп. исключения</translation>
        </message>
        <message id="kDetToggleView">
            <source>Widok</source>
            <extracomment>View</extracomment>
            <translation>Вид</translation>
        </message>
        <message id="kHarNewNumber">
            <source>Nowy nr:</source>
            <extracomment>New no.:</extracomment>
            <translation>Новый №:</translation>
        </message>
        <message id="kHarJobRunning">
            <source>Trwa transmisja: harmonogramy można tylko oglądać</source>
            <extracomment>Transmission in progress: the schedules can only be viewed</extracomment>
            <translation>Идет передача: расписания можно только просматривать</translation>
        </message>
    </context>
    <context>
        <name>attendance</name>
        <message id="kAttNoPassage">
            <source>Nie wybrano żadnego przejścia</source>
            <extracomment>None of the door has been selected</extracomment>
            <translation>Не выбран ни один проход</translation>
        </message>
        <message id="kAttRuleExists">
            <source>Ta reguła już istnieje!</source>
            <extracomment>This rule already exists!</extracomment>
            <translation>Это правило уже существует!</translation>
        </message>
        <message id="kAttRuleName">
            <source>Reguła nr %d</source>
            <extracomment>Rule no. %d</extracomment>
            <translation>Правило № %d</translation>
        </message>
        <message id="kAttRulesCaption">
            <source>Reguły wejścia/wyjścia</source>
            <extracomment>Entry/exit rules</extracomment>
            <translation>Правила входа/выхода</translation>
        </message>
        <message id="kAttDoorsCaption">
            <source>Przejścia</source>
            <extracomment>Doors</extracomment>
            <translation>Проходы</translation>
        </message>
        <message id="kAttAdd">
            <source>Dodaj</source>
            <extracomment>Add</extracomment>
            <translation>Добавить</translation>
        </message>
        <message id="kAttEdit">
            <source>Edytuj</source>
            <extracomment>Edit</extracomment>
            <translation>Изменить</translation>
        </message>
        <message id="kAttRemove">
            <source>Usuń</source>
            <extracomment>Remove</extracomment>
            <translation>Удалить</translation>
        </message>
        <message id="kAttOk">
            <source>OK</source>
            <extracomment>OK</extracomment>
            <translation>OK</translation>
        </message>
        <message id="kAttCancel">
            <source>Anuluj</source>
            <extracomment>Cancel</extracomment>
            <translation>Отмена</translation>
        </message>
        <message id="kAttAskRemove">
            <source>Czy usunąć regułę?</source>
            <extracomment>Delete the rule?</extracomment>
            <translation>Удалить правило?</translation>
        </message>
        <message id="kAttModules">
            <source>Moduły</source>
            <extracomment>Modules</extracomment>
            <translation>Модули</translation>
        </message>
        <message id="kAttEntrances">
            <source>Wejścia</source>
            <extracomment>Entrances</extracomment>
            <translation>Входы</translation>
        </message>
        <message id="kAttExits">
            <source>Wyjścia</source>
            <extracomment>Exits</extracomment>
            <translation>Выходы</translation>
        </message>
        <message id="kAttBothRoles">
            <source>Terminal %s modułu %d nie może być jednocześnie wejściem i wyjściem</source>
            <extracomment>Terminal %s of module %d cannot be an entry and an exit</extracomment>
            <translation>Терминал %s модуля %d не может быть одновременно входом и выходом</translation>
        </message>
        <message id="kAttSaveRule">
            <source>Zapisz regułę</source>
            <extracomment>Save rule</extracomment>
            <translation>Сохранить правило</translation>
        </message>
        <message id="kAttNewRule">
            <source>Nowa reguła</source>
            <extracomment>New rule</extracomment>
            <translation>Новое правило</translation>
        </message>
        <message id="kAttRuleMissing">
            <source>Nie ma reguły nr %d</source>
            <extracomment>There is no rule no. %d</extracomment>
            <translation>Нет правила № %d</translation>
        </message>
        <message id="kAttDbFailed">
            <source>Baza zdarzeń nie przyjęła zmiany: %s</source>
            <extracomment>The event database refused the change: %s</extracomment>
            <translation>База событий не приняла изменение: %s</translation>
        </message>
        <message id="kAttRule">
            <source>Reguła</source>
            <extracomment>Rule</extracomment>
            <translation>Правило</translation>
        </message>
        <message id="kAttReportCaption">
            <source>Raport obecności</source>
            <extracomment>Presence report</extracomment>
            <translation>Отчёт присутствия</translation>
        </message>
        <message id="kAttNoUser">
            <source>Nie wybrano żadnego użytkownika</source>
            <extracomment>User was not selected</extracomment>
            <translation>Не выбран ни один пользователь</translation>
        </message>
        <message id="kAttWait">
            <source>Czekaj</source>
            <extracomment>Wait</extracomment>
            <translation>Подождите</translation>
        </message>
        <message id="kAttCreating">
            <source>Tworzenie raportu</source>
            <extracomment>Report creating</extracomment>
            <translation>Создание отчёта</translation>
        </message>
        <message id="kAttByName">
            <source>Raport na podstawie nazwy</source>
            <extracomment>Report based on name</extracomment>
            <translation>Отчёт по имени</translation>
        </message>
        <message id="kAttById">
            <source>Raport na podstawie nr ID</source>
            <extracomment>Report based on ID number</extracomment>
            <translation>Отчёт по № ID</translation>
        </message>
        <message id="kAttEntry">
            <source>Wejście</source>
            <extracomment>Entry</extracomment>
            <translation>Вход</translation>
        </message>
        <message id="kAttExit">
            <source>Wyjście</source>
            <extracomment>Exit</extracomment>
            <translation>Выход</translation>
        </message>
        <message id="kAttNoDirection">
            <source>----</source>
            <extracomment>----</extracomment>
            <translation>----</translation>
        </message>
        <message id="kAttOnDuty">
            <source>służbowe</source>
            <extracomment>on duty</extracomment>
            <translation>служебный</translation>
        </message>
        <message id="kAttDefaultEntry">
            <source>Domyślne wejście</source>
            <extracomment>Default entry</extracomment>
            <translation>Вход по умолчанию</translation>
        </message>
        <message id="kAttDefaultExit">
            <source>Domyślne wyjście</source>
            <extracomment>Default exit</extracomment>
            <translation>Выход по умолчанию</translation>
        </message>
        <message id="kAttRun">
            <source>Wykonaj</source>
            <extracomment>Run</extracomment>
            <translation>Выполнить</translation>
        </message>
        <message id="kAttRecalculate">
            <source>Przelicz</source>
            <extracomment>Recalculate</extracomment>
            <translation>Пересчитать</translation>
        </message>
        <message id="kAttExport">
            <source>Eksport</source>
            <extracomment>Export</extracomment>
            <translation>Экспорт</translation>
        </message>
        <message id="kAttPrint">
            <source>Wydruk</source>
            <extracomment>Print</extracomment>
            <translation>Печать</translation>
        </message>
        <message id="kAttExportAs">
            <source>Eksport zdarzeń w formacie %s</source>
            <extracomment>Export events in %s format</extracomment>
            <translation>Экспорт событий в формате %s</translation>
        </message>
        <message id="kAttSymfonia">
            <source>Symfonia</source>
            <extracomment>Symfonia</extracomment>
            <translation>Symfonia</translation>
        </message>
        <message id="kAttSetTime">
            <source>Ustaw czas</source>
            <extracomment>Set time</extracomment>
            <translation>Установить время</translation>
        </message>
        <message id="kAttFromDay">
            <source>Od dnia</source>
            <extracomment>From day</extracomment>
            <translation>С даты</translation>
        </message>
        <message id="kAttToDay">
            <source>Do dnia</source>
            <extracomment>To day</extracomment>
            <translation>По дату</translation>
        </message>
        <message id="kAttDefaultEntryTime">
            <source>Domyślna godzina wejścia</source>
            <extracomment>Default entry time</extracomment>
            <translation>Время входа по умолчанию</translation>
        </message>
        <message id="kAttDefaultExitTime">
            <source>Domyślna godzina wyjścia</source>
            <extracomment>Default exit time</extracomment>
            <translation>Время выхода по умолчанию</translation>
        </message>
        <message id="kAttFirstLast">
            <source>Tylko pierwsze wejście i ostatnie wyjście</source>
            <extracomment>Only the first entry and the last exit</extracomment>
            <translation>Только первый вход и последний выход</translation>
        </message>
        <message id="kAttSkipOnDuty">
            <source>Pomiń przejścia służbowe</source>
            <extracomment>Skip on-duty passages</extracomment>
            <translation>Пропускать служебные проходы</translation>
        </message>
        <message id="kAttParameters">
            <source>Parametry raportu</source>
            <extracomment>Report parameters</extracomment>
            <translation>Параметры отчёта</translation>
        </message>
        <message id="kAttDate">
            <source>Data</source>
            <extracomment>Date</extracomment>
            <translation>Дата</translation>
        </message>
        <message id="kAttNotEntered">
            <source>nie wprowadzono</source>
            <extracomment>not entered</extracomment>
            <translation>не введено</translation>
        </message>
        <message id="kAttOn">
            <source>włączone</source>
            <extracomment>ON</extracomment>
            <translation>включено</translation>
        </message>
        <message id="kAttOff">
            <source>wyłączone</source>
            <extracomment>OFF</extracomment>
            <translation>выключено</translation>
        </message>
        <message id="kAttNoTerminal">
            <source>---</source>
            <extracomment>---</extracomment>
            <translation>---</translation>
        </message>
        <message id="kAttRcpLeftOut">
            <source>Pominięto przejścia bez kierunku: %d</source>
            <extracomment>Passages without direction left out: %d</extracomment>
            <translation>Пропущено проходов без направления: %d</translation>
        </message>
        <message id="kAttUsers">
            <source>Użytkownicy</source>
            <extracomment>Users</extracomment>
            <translation>Пользователи</translation>
        </message>
        <message id="kAttNames">
            <source>Nazwy (oddzielone przecinkami)</source>
            <extracomment>Names (separated by commas)</extracomment>
            <translation>Имена (через запятую)</translation>
        </message>
        <message id="kAttSystem">
            <source>System</source>
            <extracomment>System</extracomment>
            <translation>Система</translation>
        </message>
        <message id="kAttRules">
            <source>Reguły...</source>
            <extracomment>Rules...</extracomment>
            <translation>Правила...</translation>
        </message>
        <message id="kAttNoRule">
            <source>Nie wybrano reguły</source>
            <extracomment>No rule is chosen</extracomment>
            <translation>Правило не выбрано</translation>
        </message>
        <message id="kAttReportFailed">
            <source>Nie udało się utworzyć raportu: %s</source>
            <extracomment>The report could not be made: %s</extracomment>
            <translation>Не удалось создать отчёт: %s</translation>
        </message>
        <message id="kAttControlCaption">
            <source>Kontrola obecności</source>
            <extracomment>Presence control</extracomment>
            <translation>Контроль присутствия</translation>
        </message>
        <message id="kAttPresentCount">
            <source>Ilość użytkowników obecnych</source>
            <extracomment>Amount of present user</extracomment>
            <translation>Количество присутствующих пользователей</translation>
        </message>
        <message id="kAttAbsentCount">
            <source>Ilość użytkowników nieobecnych</source>
            <extracomment>Amount of absent user</extracomment>
            <translation>Количество отсутствующих пользователей</translation>
        </message>
        <message id="kAttProperties">
            <source>Właściwości</source>
            <extracomment>Properties</extracomment>
            <translation>Свойства</translation>
        </message>
        <message id="kAttShowDetails">
            <source>Pokaż szczegóły</source>
            <extracomment>Show details</extracomment>
            <translation>Показать подробности</translation>
        </message>
        <message id="kAttTracking">
            <source>Śledzenie</source>
            <extracomment>Tracking</extracomment>
            <translation>Отслеживание</translation>
        </message>
        <message id="kAttResetState">
            <source>Resetuj stan</source>
            <extracomment>Reset state</extracomment>
            <translation>Сбросить состояние</translation>
        </message>
        <message id="kAttNone">
            <source>brak</source>
            <extracomment>none</extracomment>
            <translation>нет</translation>
        </message>
        <message id="kAttNoControl">
            <source>Nie kontroluj</source>
            <extracomment>Do not check</extracomment>
            <translation>Не контролировать</translation>
        </message>
        <message id="kAttByHours">
            <source>Wg godzin</source>
            <extracomment>By hours</extracomment>
            <translation>По часам</translation>
        </message>
        <message id="kAttByWeekly">
            <source>Wg schematu tygodniowego</source>
            <extracomment>By weekly schedule</extracomment>
            <translation>По недельному расписанию</translation>
        </message>
        <message id="kAttTimeControl">
            <source>Kontroluj czas wejścia/wyjścia</source>
            <extracomment>Entry/exit time control</extracomment>
            <translation>Контролировать время входа/выхода</translation>
        </message>
        <message id="kAttRollCall">
            <source>Lista obecnych</source>
            <extracomment>List of those present</extracomment>
            <translation>Список присутствующих</translation>
        </message>
        <message id="kAttStateAbsent">
            <source>nieobecny</source>
            <extracomment>absent</extracomment>
            <translation>отсутствует</translation>
        </message>
        <message id="kAttStateMissing">
            <source>brak w czasie pracy</source>
            <extracomment>absent during working time</extracomment>
            <translation>отсутствует в рабочее время</translation>
        </message>
        <message id="kAttStatePresent">
            <source>obecny</source>
            <extracomment>present</extracomment>
            <translation>присутствует</translation>
        </message>
        <message id="kAttStateCameIn">
            <source>wszedł w czasie pracy</source>
            <extracomment>came in during working time</extracomment>
            <translation>вошел в рабочее время</translation>
        </message>
        <message id="kAttStateLeft">
            <source>wyszedł w czasie pracy</source>
            <extracomment>left during working time</extracomment>
            <translation>вышел в рабочее время</translation>
        </message>
        <message id="kAttStateLeftOnDuty">
            <source>wyszedł służbowo w czasie pracy</source>
            <extracomment>left on duty during working time</extracomment>
            <translation>вышел по службе в рабочее время</translation>
        </message>
        <message id="kAttLogOutAtHourOut">
            <source>O godzinie wyjścia</source>
            <extracomment>At the exit hour</extracomment>
            <translation>По времени выхода</translation>
        </message>
        <message id="kAttCmdSummary">
            <source>reguły wejścia/wyjścia, raport obecności i kto jest obecny</source>
            <extracomment>attendance rules, the presence report and who is in</extracomment>
            <translation>правила входа/выхода, отчёт присутствия и кто присутствует</translation>
        </message>
        <message id="kAttCmdRuleAdded">
            <source>Zapisano regułę nr %d</source>
            <extracomment>Rule no. %d saved</extracomment>
            <translation>Правило № %d сохранено</translation>
        </message>
        <message id="kAttCmdRuleRemoved">
            <source>Usunięto regułę nr %d</source>
            <extracomment>Rule no. %d removed</extracomment>
            <translation>Правило № %d удалено</translation>
        </message>
        <message id="kAttCmdBadTerminal">
            <source>Terminal to adres z literą A lub B: %s</source>
            <extracomment>A terminal is an address followed by A or B: %s</extracomment>
            <translation>Терминал - это адрес с буквой A или B: %s</translation>
        </message>
        <message id="kAttCmdOneUserChoice">
            <source>Użytkowników wybiera się raz: --users, --groups, --name albo --all-users</source>
            <extracomment>Choose the users once: --users, --groups, --name or --all-users</extracomment>
            <translation>Пользователи выбираются один раз: --users, --groups, --name или --all-users</translation>
        </message>
        <message id="kAttCmdBadTime">
            <source>Godzina ma postać HH:MM: %s</source>
            <extracomment>A time is HH:MM: %s</extracomment>
            <translation>Время имеет вид HH:MM: %s</translation>
        </message>
        <message id="kAttCmdEmpty">
            <source>Nie znaleziono przejść</source>
            <extracomment>No passages were found</extracomment>
            <translation>Проходы не найдены</translation>
        </message>
        <message id="kAttCmdWritten">
            <source>Zapisano: %s</source>
            <extracomment>Written: %s</extracomment>
            <translation>Записано: %s</translation>
        </message>
    </context>
    <context>
        <name>maps</name>
        <message id="kMapsDamaged">
            <source>Plik map %s jest uszkodzony albo zaszyfrowany innym kluczem: mapy nie zostały wczytane, a przed następnym zapisem plik zostanie zachowany jako kopia.</source>
            <extracomment>The map file %s is damaged or encrypted with another key: the maps were not loaded, and the file will be kept as a copy before the next save.</extracomment>
            <translation>Файл карт %s поврежден или зашифрован другим ключом: карты не загружены, а перед следующей записью файл будет сохранен как копия.</translation>
        </message>
        <message id="kMapsUnreadable">
            <source>Nie można odczytać pliku map %s (%s): mapy nie zostały wczytane.</source>
            <extracomment>Cannot read the map file %s (%s): the maps were not loaded.</extracomment>
            <translation>Не удается прочитать файл карт %s (%s): карты не загружены.</translation>
        </message>
        <message id="kMapsWriteFailed">
            <source>Nie można zapisać pliku map %s (%s); poprzedni plik pozostał bez zmian.</source>
            <extracomment>Cannot write the map file %s (%s); the previous file was left unchanged.</extracomment>
            <translation>Не удается записать файл карт %s (%s); предыдущий файл остался без изменений.</translation>
        </message>
        <message id="kMapsKeepFailed">
            <source>Nie można zachować uszkodzonego pliku map %s jako %s (%s): plik map nie został zapisany.</source>
            <extracomment>Cannot keep the damaged map file %s as %s (%s): the map file was not written.</extracomment>
            <translation>Не удается сохранить поврежденный файл карт %s как %s (%s): файл карт не записан.</translation>
        </message>
        <message id="kMapsDamagedKept">
            <source>Uszkodzony plik map zachowano jako %s.</source>
            <extracomment>The damaged map file was kept as %s.</extracomment>
            <translation>Поврежденный файл карт сохранен как %s.</translation>
        </message>
        <message id="kMapsReasonCreate">
            <source>nie można utworzyć pliku tymczasowego</source>
            <extracomment>cannot create a temporary file</extracomment>
            <translation>не удается создать временный файл</translation>
        </message>
        <message id="kMapsReasonWrite">
            <source>błąd zapisu</source>
            <extracomment>write error</extracomment>
            <translation>ошибка записи</translation>
        </message>
        <message id="kMapsReasonReplace">
            <source>nie można zastąpić pliku</source>
            <extracomment>cannot replace the file</extracomment>
            <translation>не удается заменить файл</translation>
        </message>
        <message id="kMapsReasonFolder">
            <source>nie można utworzyć folderu</source>
            <extracomment>cannot create the folder</extracomment>
            <translation>не удается создать папку</translation>
        </message>
        <message id="kMapsListCaption">
            <source>Mapy</source>
            <extracomment>Site plans</extracomment>
            <translation>Карты</translation>
        </message>
        <message id="kMapsAdd">
            <source>Dodaj</source>
            <extracomment>Add</extracomment>
            <translation>Добавить</translation>
        </message>
        <message id="kMapsRemove">
            <source>Usuń</source>
            <extracomment>Remove</extracomment>
            <translation>Удалить</translation>
        </message>
        <message id="kMapsShow">
            <source>Pokaż</source>
            <extracomment>Show</extracomment>
            <translation>Показать</translation>
        </message>
        <message id="kMapsSettings">
            <source>Ustawienia</source>
            <extracomment>Settings</extracomment>
            <translation>Настройки</translation>
        </message>
        <message id="kMapsClose">
            <source>Zamknij</source>
            <extracomment>Close</extracomment>
            <translation>Закрыть</translation>
        </message>
        <message id="kMapsGongSound">
            <source>Sygnał gongu</source>
            <extracomment>Gong signal</extracomment>
            <translation>Сигнал гонга</translation>
        </message>
        <message id="kMapsAlarmSound">
            <source>Sygnał alarmu</source>
            <extracomment>Alarm signal</extracomment>
            <translation>Сигнал тревоги</translation>
        </message>
        <message id="kMapsSoundFilter">
            <source>wav files (*.wav);;mid files (*.mid)</source>
            <extracomment>wav files (*.wav);;mid files (*.mid)</extracomment>
            <translation>Файлы wav (*.wav);;Файлы mid (*.mid)</translation>
        </message>
        <message id="kMapDialogCaption">
            <source>Konfiguracja mapy</source>
            <extracomment>Site plan configuration</extracomment>
            <translation>Настройка карты</translation>
        </message>
        <message id="kMapName">
            <source>Nazwa mapy</source>
            <extracomment>Site plan name</extracomment>
            <translation>Название карты</translation>
        </message>
        <message id="kMapPicture">
            <source>Obraz</source>
            <extracomment>Picture</extracomment>
            <translation>Изображение</translation>
        </message>
        <message id="kMapNewName">
            <source>Mapa nr</source>
            <extracomment>Site plan no.</extracomment>
            <translation>Karta nr</translation>
        </message>
        <message id="kMapPictureError">
            <source>Błąd otwarcia pliku graficznego!
Plik uszkodzony lub nieobługiwany format.</source>
            <extracomment>Error opening the image file!
The file is damaged or its format is not supported.</extracomment>
            <translation>Ошибка открытия графического файла!
Файл поврежден или формат не поддерживается.</translation>
        </message>
        <message id="kMapNoPicture">
            <source>Nie wybrano mapy</source>
            <extracomment>No site plan picture chosen</extracomment>
            <translation>Карта не выбрана</translation>
        </message>
        <message id="kMapOk">
            <source>OK</source>
            <extracomment>OK</extracomment>
            <translation>OK</translation>
        </message>
        <message id="kMapCancel">
            <source>Anuluj</source>
            <extracomment>Cancel</extracomment>
            <translation>Отмена</translation>
        </message>
        <message id="kMapPictureFilter">
            <source>Obrazy (*.png *.jpg *.jpeg *.bmp *.gif *.svg);;Wszystkie pliki (*)</source>
            <extracomment>Pictures (*.png *.jpg *.jpeg *.bmp *.gif *.svg);;All files (*)</extracomment>
            <translation>Изображения (*.png *.jpg *.jpeg *.bmp *.gif *.svg);;Все файлы (*)</translation>
        </message>
        <message id="kMapEdit">
            <source>Edycja mapy</source>
            <extracomment>Site plan edition</extracomment>
            <translation>Редактирование карты</translation>
        </message>
        <message id="kMapPlan">
            <source>Plan</source>
            <extracomment>Map</extracomment>
            <translation>План</translation>
        </message>
        <message id="kMapWebCam">
            <source>WebCam</source>
            <extracomment>WebCam</extracomment>
            <translation>Веб-камера</translation>
        </message>
        <message id="kMapDoors">
            <source>Przejścia</source>
            <extracomment>Doors</extracomment>
            <translation>Проходы</translation>
        </message>
        <message id="kMapForced">
            <source>Wejście siłowe</source>
            <extracomment>Forced entry</extracomment>
            <translation>Взлом</translation>
        </message>
        <message id="kMapLongOpen">
            <source>Długo otwarte drzwi</source>
            <extracomment>Long open door</extracomment>
            <translation>Долго открытая дверь</translation>
        </message>
        <message id="kMapUnblocked">
            <source>Przejście odblokowane</source>
            <extracomment>Door unblocked</extracomment>
            <translation>Проход разблокирован</translation>
        </message>
        <message id="kMapBlocked">
            <source>Przejście zablokowane</source>
            <extracomment>Door blocked</extracomment>
            <translation>Проход заблокирован</translation>
        </message>
        <message id="kMapModuleState">
            <source>Stan modułu</source>
            <extracomment>Module state</extracomment>
            <translation>Состояние модуля</translation>
        </message>
        <message id="kMapPowerState">
            <source>Stan zasilania</source>
            <extracomment>Power supply state</extracomment>
            <translation>Состояние питания</translation>
        </message>
        <message id="kMapTerminalsState">
            <source>Stan terminali</source>
            <extracomment>State of keypad/reader</extracomment>
            <translation>Состояние терминалов</translation>
        </message>
        <message id="kMapUnblock">
            <source>Odblokuj</source>
            <extracomment>Unblock</extracomment>
            <translation>Разблокировать</translation>
        </message>
        <message id="kMapControl">
            <source>Kontroluj</source>
            <extracomment>Control</extracomment>
            <translation>Управлять</translation>
        </message>
        <message id="kMapPointSettings">
            <source>Ustawienia</source>
            <extracomment>Settings</extracomment>
            <translation>Настройки</translation>
        </message>
        <message id="kMapReverse">
            <source>Odwróć</source>
            <extracomment>Reverse</extracomment>
            <translation>Обратить</translation>
        </message>
        <message id="kMapUserPicture">
            <source>Fotografia użytkownika</source>
            <extracomment>User picture</extracomment>
            <translation>Фотография пользователя</translation>
        </message>
        <message id="kMapPlaceModule">
            <source>Umieść na mapie</source>
            <extracomment>Place on the site plan</extracomment>
            <translation>Разместить на карте</translation>
        </message>
        <message id="kMapTranslucency">
            <source>Przezroczystość</source>
            <extracomment>Translucency</extracomment>
            <translation>Прозрачность</translation>
        </message>
        <message id="kMapRemovePoint">
            <source>Usuń</source>
            <extracomment>Remove</extracomment>
            <translation>Удалить</translation>
        </message>
        <message id="kMapLinkRefused">
            <source>Odnośnik „%s” nie jest adresem http ani https.</source>
            <extracomment>The link &quot;%s&quot; is not an http or https address.</extracomment>
            <translation>Ссылка &quot;%s&quot; не является адресом http или https.</translation>
        </message>
        <message id="kMapUnknownModule">
            <source>Moduł spoza konfiguracji</source>
            <extracomment>Module outside the configuration</extracomment>
            <translation>Модуль вне конфигурации</translation>
        </message>
        <message id="kMapSignalGroup">
            <source>Sygnalizuj stan modułu</source>
            <extracomment>Module status signal</extracomment>
            <translation>Сигнализировать состояние модуля</translation>
        </message>
        <message id="kMapDoorState">
            <source>Stan przejścia</source>
            <extracomment>Door state</extracomment>
            <translation>Состояние прохода</translation>
        </message>
        <message id="kMapGong">
            <source>Sygnał gongu</source>
            <extracomment>Gong signal</extracomment>
            <translation>Сигнал гонга</translation>
        </message>
        <message id="kMapNoLongOpen">
            <source>Nie sygnalizuj długo otwartych drzwi</source>
            <extracomment>Do not signal a long open door</extracomment>
            <translation>Не сигнализировать долго открытую дверь</translation>
        </message>
        <message id="kMapLongAsGong">
            <source>Sygnalizuj jako gong</source>
            <extracomment>Signal as gong</extracomment>
            <translation>Сигнализировать как гонг</translation>
        </message>
        <message id="kMapLongAsAlarm">
            <source>Sygnalizuj jako alarm</source>
            <extracomment>Signal as alarm</extracomment>
            <translation>Сигнализировать как тревогу</translation>
        </message>
        <message id="kMapUnblocking">
            <source>Odblokowanie przejścia</source>
            <extracomment>Door unblocking</extracomment>
            <translation>Разблокировка прохода</translation>
        </message>
        <message id="kMapsToolSummary">
            <source>mapy obiektu: wypisuje, eksportuje do JSON i importuje z JSON plik map konfiguracji</source>
            <extracomment>site maps: lists the configuration's map file, exports it to JSON and imports it from JSON</extracomment>
            <translation>карты объекта: выводит, экспортирует в JSON и импортирует из JSON файл карт конфигурации</translation>
        </message>
        <message id="kMapsToolNone">
            <source>%s: brak pliku map</source>
            <extracomment>%s: no map file</extracomment>
            <translation>%s: нет файла карт</translation>
        </message>
        <message id="kMapsToolLine">
            <source>mapa %d „%s”</source>
            <extracomment>map %d &quot;%s&quot;</extracomment>
            <translation>карта %d &quot;%s&quot;</translation>
        </message>
        <message id="kMapsToolPoints">
            <source>%d punkt|%d punkty|%d punktów</source>
            <extracomment>%d point|%d points</extracomment>
            <translation>%d точка|%d точки|%d точек</translation>
        </message>
        <message id="kMapsToolButtons">
            <source>%d przycisk|%d przyciski|%d przycisków</source>
            <extracomment>%d button|%d buttons</extracomment>
            <translation>%d кнопка|%d кнопки|%d кнопок</translation>
        </message>
        <message id="kMapsToolNotMaps">
            <source>%s nie jest plikiem map: %s</source>
            <extracomment>%s is not a map file: %s</extracomment>
            <translation>%s не является файлом карт: %s</translation>
        </message>
        <message id="kMapsToolImported">
            <source>%s: zapisano %d mapę|%s: zapisano %d mapy|%s: zapisano %d map</source>
            <extracomment>%s: %d map written|%s: %d maps written</extracomment>
            <translation>%s: записана %d карта|%s: записаны %d карты|%s: записано %d карт</translation>
        </message>
        <message id="kMapsToolBadValue">
            <source>%s: niewłaściwa wartość</source>
            <extracomment>%s: invalid value</extracomment>
            <translation>%s: недопустимое значение</translation>
        </message>
        <message id="kMapsToolNumberTwice">
            <source>%s: numer mapy %d występuje dwa razy</source>
            <extracomment>%s: map number %d appears twice</extracomment>
            <translation>%s: номер карты %d встречается дважды</translation>
        </message>
        <message id="kMapsToolTooMany">
            <source>%s: za dużo elementów (najwyżej %d)</source>
            <extracomment>%s: too many elements (at most %d)</extracomment>
            <translation>%s: слишком много элементов (не более %d)</translation>
        </message>
        <message id="kMapsToolNoFreeNumber">
            <source>%s: brak wolnego numeru mapy</source>
            <extracomment>%s: no free map number</extracomment>
            <translation>%s: нет свободного номера карты</translation>
        </message>
    </context>
    <context>
        <name>reports</name>
        <message id="kRepProgressCaption">
            <source>Raport</source>
            <extracomment>Report</extracomment>
            <translation>Отчёт</translation>
        </message>
        <message id="kRepAbort">
            <source>Przerwij</source>
            <extracomment>Abort</extracomment>
            <translation>Прервать</translation>
        </message>
        <message id="kRepAccessSystem">
            <source>System kontroli dostępu</source>
            <extracomment>Access control system</extracomment>
            <translation>Система контроля доступа</translation>
        </message>
        <message id="kRepSystem">
            <source>System</source>
            <extracomment>System</extracomment>
            <translation>Система</translation>
        </message>
        <message id="kRepPrintDate">
            <source>Data wydruku </source>
            <extracomment>Printout date </extracomment>
            <translation>Дата печати </translation>
        </message>
        <message id="kRepPage">
            <source>Strona:  </source>
            <extracomment>Page</extracomment>
            <translation>Страница:  </translation>
        </message>
        <message id="kRepRowNumber">
            <source>Lp.</source>
            <extracomment>No.</extracomment>
            <translation>№</translation>
        </message>
        <message id="kRepPdfError">
            <source>ERROR: %d-%d</source>
            <extracomment>ERROR: %d-%d</extracomment>
            <translation>ERROR: %d-%d</translation>
        </message>
        <message id="kRepFontMissing">
            <source>Brak czcionki %s (pakiet %s)</source>
            <extracomment>Font %s missing (package %s)</extracomment>
            <translation>Нет шрифта %s (пакет %s)</translation>
        </message>
        <message id="kRepNoPdfViewer">
            <source>W systemie nie znaleziono przeglądarki plików PDF</source>
            <extracomment>PDF files reader not found in the system</extracomment>
            <translation>В системе не найдена программа просмотра файлов PDF</translation>
        </message>
        <message id="kRepCannotWrite">
            <source>Nie można zapisać pliku %s</source>
            <extracomment>Cannot write the file %s</extracomment>
            <translation>Не удается записать файл %s</translation>
        </message>
        <message id="kRepFileName">
            <source>Plik: %s</source>
            <extracomment>File: %s</extracomment>
            <translation>Файл: %s</translation>
        </message>
        <message id="kRepSaved">
            <source>Raport został zapisany do pliku:</source>
            <extracomment>Report has been saved to file:</extracomment>
            <translation>Отчёт сохранен в файл:</translation>
        </message>
        <message id="kRepNothingToExport">
            <source>Brak zdarzeń do eksportu</source>
            <extracomment>No events to export</extracomment>
            <translation>Нет событий для экспорта</translation>
        </message>
        <message id="kRepDataName">
            <source>dane%s.</source>
            <extracomment>data%s.</extracomment>
            <translation>data%s.</translation>
        </message>
        <message id="kRepDataFilter">
            <source>Eksport danych %s</source>
            <extracomment>Data export %s</extracomment>
            <translation>Экспорт данных %s</translation>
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
            <translation>Не удается создать файл &quot;%s&quot; - ошибка:
%s</translation>
        </message>
        <message id="kRepSylkHeader">
            <source>Nelze zapsat počáteční hodnoty do souboru &quot;%s&quot; - chyba:
%s</source>
            <extracomment>Cannot write the initial values to the file &quot;%s&quot; - error:
%s</extracomment>
            <translation>Не удается записать начальные значения в файл &quot;%s&quot; - ошибка:
%s</translation>
        </message>
        <message id="kRepSylkCell">
            <source>Chyba zápisu  textové hodnoty do souboru %s na řádku %d a sloupci %d - chyba:
%s</source>
            <extracomment>Error writing a text value to the file %s at row %d and column %d - error:
%s</extracomment>
            <translation>Ошибка записи  текстового значения в файл %s в строке %d и столбце %d - ошибка:
%s</translation>
        </message>
        <message id="kRepSylkClose">
            <source>Soubor &quot;%s&quot; nelze uzavřít - chyba:
%s</source>
            <extracomment>The file &quot;%s&quot; cannot be closed - error:
%s</extracomment>
            <translation>Не удается закрыть файл &quot;%s&quot; - ошибка:
%s</translation>
        </message>
        <message id="kRepSylkZero">
            <source>Hodnoty (X,Y) nesmějí dosáhnout hodnotu 0</source>
            <extracomment>The values (X,Y) must not reach the value 0</extracomment>
            <translation>Значения (X,Y) не должны быть равны 0</translation>
        </message>
        <message id="kRepWriteFailed">
            <source>Zapis pliku %s nie powiódł się: %s</source>
            <extracomment>Writing the file %s failed: %s</extracomment>
            <translation>Не удалось записать файл %s: %s</translation>
        </message>
        <message id="kRepExportStopped">
            <source>Eksport został przerwany</source>
            <extracomment>The export was interrupted</extracomment>
            <translation>Экспорт прерван</translation>
        </message>
        <message id="kRepAskArchive">
            <source>Czy chcesz wyeksportować aktualne zdarzenia?</source>
            <extracomment>Do you want to export the current events?</extracomment>
            <translation>Экспортировать текущие события?</translation>
        </message>
        <message id="kRepArchiveBusy">
            <source>Eksport zdarzeń już trwa (%s)</source>
            <extracomment>An event export is already running (%s)</extracomment>
            <translation>Экспорт событий уже выполняется (%s)</translation>
        </message>
        <message id="kRepArchiveNothing">
            <source>Brak nowych zdarzeń do eksportu</source>
            <extracomment>No new events to export</extracomment>
            <translation>Нет новых событий для экспорта</translation>
        </message>
        <message id="kRepArchiveWritten">
            <source>Wyeksportowano zdarzeń: %d, pliki:</source>
            <extracomment>Events exported: %d, files:</extracomment>
            <translation>Экспортировано событий: %d, файлы:</translation>
        </message>
        <message id="kRepArchiveFailed">
            <source>Eksport zdarzeń nie powiódł się: %s</source>
            <extracomment>The event export failed: %s</extracomment>
            <translation>Не удалось экспортировать события: %s</translation>
        </message>
        <message id="kRepTargetFifo">
            <source>to potok nazwany (FIFO), a nie zwykły plik</source>
            <extracomment>it is a named pipe (FIFO), not a regular file</extracomment>
            <translation>это именованный канал (FIFO), а не обычный файл</translation>
        </message>
        <message id="kRepTargetDevice">
            <source>to urządzenie, a nie zwykły plik</source>
            <extracomment>it is a device, not a regular file</extracomment>
            <translation>это устройство, а не обычный файл</translation>
        </message>
        <message id="kRepTargetSocket">
            <source>to gniazdo, a nie zwykły plik</source>
            <extracomment>it is a socket, not a regular file</extracomment>
            <translation>это сокет, а не обычный файл</translation>
        </message>
        <message id="kRepTargetOther">
            <source>to nie jest zwykły plik</source>
            <extracomment>it is not a regular file</extracomment>
            <translation>это не обычный файл</translation>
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
            <translation>Изменение языковой версии произойдет после перезапуска программы!</translation>
        </message>
        <message id="kLangLeftOut">
            <source>%s: pominięty (%s)</source>
            <extracomment>%s: left out (%s)</extracomment>
            <translation>%s: пропущен (%s)</translation>
        </message>
        <message id="kLangWhyEmpty">
            <source>nie wybrano pliku</source>
            <extracomment>no file chosen</extracomment>
            <translation>файл не выбран</translation>
        </message>
        <message id="kLangWhyNotAFile">
            <source>to nie jest zwykły plik</source>
            <extracomment>not a regular file</extracomment>
            <translation>это не обычный файл</translation>
        </message>
        <message id="kLangWhyMissing">
            <source>brak pliku</source>
            <extracomment>file missing</extracomment>
            <translation>нет файла</translation>
        </message>
        <message id="kLangWhyOutside">
            <source>plik spoza folderu lang</source>
            <extracomment>file outside the lang folder</extracomment>
            <translation>файл вне папки lang</translation>
        </message>
        <message id="kLangWhyNotLoading">
            <source>plik nie ładuje się jako biblioteka</source>
            <extracomment>the file does not load as a library</extracomment>
            <translation>файл не загружается как библиотека</translation>
        </message>
        <message id="kLangWhyExportMissing">
            <source>brak jednej z funkcji modułu</source>
            <extracomment>one of the module's functions is missing</extracomment>
            <translation>нет одной из функций модуля</translation>
        </message>
        <message id="kLangWhyCodePage">
            <source>nieznana strona kodowa</source>
            <extracomment>unknown code page</extracomment>
            <translation>неизвестная кодовая страница</translation>
        </message>
        <message id="kLangWhyBrokenCatalog">
            <source>uszkodzony katalog tekstów</source>
            <extracomment>damaged text catalog</extracomment>
            <translation>поврежденный каталог текстов</translation>
        </message>
        <message id="kLangWhyMismatch">
            <source>katalog tekstów niezgodny z funkcjami modułu</source>
            <extracomment>the text catalog disagrees with the module's functions</extracomment>
            <translation>каталог текстов не соответствует функциям модуля</translation>
        </message>
        <message id="kLangUnknown">
            <source>Nie ma modułu językowego &quot;%s&quot;</source>
            <extracomment>There is no language module &quot;%s&quot;</extracomment>
            <translation>Нет языкового модуля &quot;%s&quot;</translation>
        </message>
        <message id="kLangCheckFault">
            <source>%s: %s: %s</source>
            <extracomment>%s: %s: %s</extracomment>
            <translation>%s: %s: %s</translation>
        </message>
        <message id="kLangCheckOk">
            <source>%s: w porządku</source>
            <extracomment>%s: in order</extracomment>
            <translation>%s: в порядке</translation>
        </message>
        <message id="kLangProblemMissing">
            <source>brak tłumaczenia</source>
            <extracomment>no translation</extracomment>
            <translation>нет перевода</translation>
        </message>
        <message id="kLangProblemPlaceholders">
            <source>wstawki inne niż w tekście polskim</source>
            <extracomment>placeholders other than in the Polish text</extracomment>
            <translation>вставки отличаются от польского текста</translation>
        </message>
        <message id="kLangProblemCodePage">
            <source>znak spoza strony kodowej %u</source>
            <extracomment>character outside code page %u</extracomment>
            <translation>символ вне кодовой страницы %u</translation>
        </message>
        <message id="kLangProblemStored">
            <source>tekst zapisywany w pliku ma znak spoza strony kodowej 1250</source>
            <extracomment>a text stored in files has a character outside code page 1250</extracomment>
            <translation>текст, записываемый в файл, содержит символ вне кодовой страницы 1250</translation>
        </message>
        <message id="kLangChosen">
            <source>Wybrano język %s.</source>
            <extracomment>Language %s chosen.</extracomment>
            <translation>Выбран язык %s.</translation>
        </message>
        <message id="kLangMissingCount">
            <source>%d brak|%d braki|%d braków</source>
            <extracomment>%d gap|%d gaps</extracomment>
            <translation>%d пропуск|%d пропуска|%d пропусков</translation>
        </message>
        <message id="kLangSummary">
            <source>Moduły językowe: lista, sprawdzenie tłumaczeń, braki w tłumaczeniu i wybór języka, w którym program uruchomi się następnym razem.</source>
            <extracomment>Language modules: list, check of the translations, gaps in a translation and the choice of the language the program starts in next time.</extracomment>
            <translation>Языковые модули: список, проверка переводов, пропуски в переводе и выбор языка, на котором программа запустится в следующий раз.</translation>
        </message>
    </context>
    <context>
        <name>sync</name>
        <message id="kSyncNewUser">
            <source>(Nowy)</source>
            <extracomment>(New)</extracomment>
            <translation>(Новый)</translation>
        </message>
        <message id="kSyncEditorTitle">
            <source>Dane użytkowników tworzące konflikty</source>
            <extracomment> Incompatible user data</extracomment>
            <translation>Конфликтующие данные пользователей</translation>
        </message>
        <message id="kSyncColId">
            <source>Numer ID</source>
            <extracomment>No ID</extracomment>
            <translation>Номер ID</translation>
        </message>
        <message id="kSyncColName">
            <source>Nazwa</source>
            <extracomment>Name</extracomment>
            <translation>Имя</translation>
        </message>
        <message id="kSyncColCard">
            <source>Karta/pastylka</source>
            <extracomment>Card/iButton</extracomment>
            <translation>Карта/iButton</translation>
        </message>
        <message id="kSyncColCode">
            <source>Kod</source>
            <extracomment>Code</extracomment>
            <translation>Код</translation>
        </message>
        <message id="kSyncColSchedule">
            <source>Schemat</source>
            <extracomment>Schedule</extracomment>
            <translation>Расписание</translation>
        </message>
        <message id="kSyncColPresent">
            <source>Obecny</source>
            <extracomment>Present</extracomment>
            <translation>Присутствует</translation>
        </message>
        <message id="kSyncOk">
            <source>OK</source>
            <extracomment>OK</extracomment>
            <translation>OK</translation>
        </message>
        <message id="kSyncCancel">
            <source>Anuluj</source>
            <extracomment>Cancel</extracomment>
            <translation>Отмена</translation>
        </message>
        <message id="kSyncPrevious">
            <source>Poprzedni</source>
            <extracomment>Previous</extracomment>
            <translation>Предыдущий</translation>
        </message>
        <message id="kSyncNext">
            <source>Następny</source>
            <extracomment>Next</extracomment>
            <translation>Следующий</translation>
        </message>
        <message id="kSyncRemove">
            <source>Usuń</source>
            <extracomment>Remove</extracomment>
            <translation>Удалить</translation>
        </message>
        <message id="kSyncAskRemove">
            <source>Czy usunąć dane użytkownika z tego modułu?</source>
            <extracomment>Delete user data in module?</extracomment>
            <translation>Удалить данные пользователя из этого модуля?</translation>
        </message>
        <message id="kSyncAskRemoveProgram">
            <source>Czy usunąć użytkownika również z programu?</source>
            <extracomment>Remove user from the program too?</extracomment>
            <translation>Удалить пользователя также из программы?</translation>
        </message>
        <message id="kSyncAskUpdateProgram">
            <source>Zmieniono dane użytkownika w module.Czy zaktualizować też dane uzytkownika w programie?</source>
            <extracomment>The user's data were changed in the module.
Update the user's data in the program too?</extracomment>
            <translation>Данные пользователя в модуле изменены.
Обновить данные пользователя также в программе?</translation>
        </message>
        <message id="kSyncUserOneKept">
            <source>Użytkownika o id 00001 nie można usunąć z modułu. Nie można wyłączyć uprawnienia ADMINISTRATOR,  ani zablokować możliwości zmiany kodu.  </source>
            <extracomment>The user of id 00001 cannot be removed from the module. 
The ADMINISTRATOR right cannot be switched off,  
nor the code change be blocked.  </extracomment>
            <translation>Пользователя с id 00001 нельзя удалить из модуля. 
Нельзя выключить право АДМИНИСТРАТОР,  
ни заблокировать возможность смены кода.  </translation>
        </message>
        <message id="kSyncNewWord">
            <source>Nowy</source>
            <extracomment>New</extracomment>
            <translation>Новый</translation>
        </message>
        <message id="kSyncNoFreeSlot">
            <source>W module nie ma wolnego miejsca dla użytkownika.</source>
            <extracomment>The module has no free place for the user.</extracomment>
            <translation>В модуле нет свободного места для пользователя.</translation>
        </message>
        <message id="kSyncWrongName">
            <source>Wprowadź inna nazwę użytkownika</source>
            <extracomment>Type other user name</extracomment>
            <translation>Введите другое имя пользователя</translation>
        </message>
        <message id="kSyncWrongCard">
            <source>Niepoprawny numer karty</source>
            <extracomment>Wrong card No.</extracomment>
            <translation>Неверный номер карты</translation>
        </message>
        <message id="kSyncOtherCard">
            <source>Wprowadź inny nr karty</source>
            <extracomment>Type other card No</extracomment>
            <translation>Введите другой № карты</translation>
        </message>
        <message id="kSyncCodeLength">
            <source>Kod musi mieć od 4 do 12 cyfr</source>
            <extracomment>Code should be 4 - 12 digits length</extracomment>
            <translation>Код должен содержать от 4 до 12 цифр</translation>
        </message>
        <message id="kSyncOtherCode">
            <source>Wprowadź inny kod</source>
            <extracomment>Type other code</extracomment>
            <translation>Введите другой код</translation>
        </message>
        <message id="kSyncOtherIdentifier">
            <source>Ten sam użytkownik jest w programie pod innym numerem ID.</source>
            <extracomment>The same user is in the program under another ID number.</extracomment>
            <translation>Этот же пользователь есть в программе под другим номером ID.</translation>
        </message>
    </context>
    <context>
        <name>tool</name>
        <message id="kToolHelpUsage">
            <source>użycie: vorta &lt;polecenie&gt; [opcje]</source>
            <extracomment>usage: vorta &lt;command&gt; [options]</extracomment>
            <translation>использование: vorta &lt;команда&gt; [опции]</translation>
        </message>
        <message id="kToolHelpCommands">
            <source>polecenia:</source>
            <extracomment>commands:</extracomment>
            <translation>команды:</translation>
        </message>
        <message id="kToolHelpHelp">
            <source>wypisuje polecenia z ich użyciem; „vorta POLECENIE --help” opisuje jedno z nich</source>
            <extracomment>prints the commands with their usage; &quot;vorta COMMAND --help&quot; describes one of them</extracomment>
            <translation>выводит команды с их использованием; &quot;vorta КОМАНДА --help&quot; описывает одну из них</translation>
        </message>
        <message id="kToolUsageWord">
            <source>użycie:</source>
            <extracomment>usage:</extracomment>
            <translation>использование:</translation>
        </message>
        <message id="kToolUnknownCommand">
            <source>nieznane polecenie „%s” (zobacz vorta --help)</source>
            <extracomment>unknown command &quot;%s&quot; (see vorta --help)</extracomment>
            <translation>неизвестная команда &quot;%s&quot; (см. vorta --help)</translation>
        </message>
        <message id="kToolUnknownOption">
            <source>nieznana opcja „%s”</source>
            <extracomment>unknown option &quot;%s&quot;</extracomment>
            <translation>неизвестная опция &quot;%s&quot;</translation>
        </message>
        <message id="kToolUnknownOrIncomplete">
            <source>nieznana albo niepełna opcja „%s”</source>
            <extracomment>unknown or incomplete option &quot;%s&quot;</extracomment>
            <translation>неизвестная или неполная опция &quot;%s&quot;</translation>
        </message>
        <message id="kToolNeedsValue">
            <source>%s wymaga wartości</source>
            <extracomment>%s needs a value</extracomment>
            <translation>%s требует значения</translation>
        </message>
        <message id="kToolModuleRange">
            <source>--module przyjmuje adres 1..255</source>
            <extracomment>--module takes an address 1..255</extracomment>
            <translation>--module принимает адрес 1..255</translation>
        </message>
        <message id="kToolPortConfigRequired">
            <source>--port i --config są wymagane</source>
            <extracomment>--port and --config are required</extracomment>
            <translation>--port и --config обязательны</translation>
        </message>
        <message id="kToolNoSuchModule">
            <source>konfiguracja nie ma modułu %d</source>
            <extracomment>the configuration has no module %d</extracomment>
            <translation>в конфигурации нет модуля %d</translation>
        </message>
        <message id="kToolNoModules">
            <source>konfiguracja nie ma żadnego modułu</source>
            <extracomment>the configuration has no module</extracomment>
            <translation>в конфигурации нет ни одного модуля</translation>
        </message>
        <message id="kToolKeyTooShort">
            <source>klucz musi mieć co najmniej dwa znaki.</source>
            <extracomment>the key must have at least two characters.</extracomment>
            <translation>ключ должен содержать не менее двух символов.</translation>
        </message>
        <message id="kToolSumVersion">
            <source>wypisuje identyfikator i wersję programu</source>
            <extracomment>prints the program's identifier and version</extracomment>
            <translation>выводит идентификатор и версию программы</translation>
        </message>
        <message id="kToolSumPorts">
            <source>wypisuje porty szeregowe komputera z nazwami COM, nazwami by-id i opisami urządzeń USB; zaznacza konwerter USB &lt;--&gt; RS485, który odpowiada, a przy porcie, którego nie można otworzyć, mówi dlaczego</source>
            <extracomment>prints the computer's serial ports with their COM names, by-id names and USB device descriptions; marks the USB &lt;--&gt; RS485 converter that answers, and says why a port cannot be opened</extracomment>
            <translation>выводит последовательные порты компьютера с именами COM, именами by-id и описаниями устройств USB; отмечает отвечающий конвертер USB &lt;--&gt; RS485, а для порта, который нельзя открыть, сообщает причину</translation>
        </message>
        <message id="kToolSumScan">
            <source>przeszukuje magistralę i wypisuje każdy moduł, gdy tylko się znajdzie: adres, numer seryjny (8 cyfr szesnastkowych) i system, w którym jest zarejestrowany („-”: ustawienia fabryczne, „?”: nie odczytano); na terminalu pokazuje postęp, na końcu podsumowanie (znalezione, nowe, obce, nieodpowiadające); z --config liczy moduły względem tej konfiguracji; kod wyjścia 0 po pełnym przeszukaniu, 1 gdy port się nie otwiera albo znika</source>
            <extracomment>searches the bus and prints each module as soon as it is found: address, serial number (8 hexadecimal digits) and the system it is registered in (&quot;-&quot;: factory settings, &quot;?&quot;: not read); shows the progress on a terminal and a summary at the end (found, new, foreign, not answering); with --config counts the modules against that configuration; exit code 0 after a full search, 1 when the port does not open or disappears</extracomment>
            <translation>просматривает шину и выводит каждый модуль, как только он найден: адрес, серийный номер (8 шестнадцатеричных цифр) и систему, в которой он зарегистрирован (&quot;-&quot;: заводские настройки, &quot;?&quot;: не прочитано); на терминале показывает ход, в конце итог (найденные, новые, чужие, не отвечающие); с --config считает модули относительно этой конфигурации; код выхода 0 после полного просмотра, 1, если порт не открывается или исчезает</translation>
        </message>
        <message id="kToolSumStatus">
            <source>odpytuje moduły przez N sekund (domyślnie 5) i wypisuje ich stan; gdy port zniknie w trakcie, wypisuje ostatni znany stan i kończy kodem 1; gdy żaden moduł nie odpowiedział, kończy kodem 3</source>
            <extracomment>polls the modules for N seconds (default 5) and prints their state; when the port disappears meanwhile, prints the last known state and ends with code 1; when no module answered, ends with code 3</extracomment>
            <translation>опрашивает модули N секунд (по умолчанию 5) и выводит их состояние; если порт исчезнет во время опроса, выводит последнее известное состояние и завершается с кодом 1; если ни один модуль не ответил, завершается с кодом 3</translation>
        </message>
        <message id="kToolSumSetTime">
            <source>wpisuje czas lokalny komputera do zarejestrowanych modułów, które odpowiadają</source>
            <extracomment>writes the computer's local time to the registered modules that answer</extracomment>
            <translation>записывает местное время компьютера в зарегистрированные модули, которые отвечают</translation>
        </message>
        <message id="kToolSumDoor">
            <source>włącza (--unblock) albo wyłącza (--end) odblokowanie przejścia jednego modułu</source>
            <extracomment>switches the passage unblocking of one module on (--unblock) or off (--end)</extracomment>
            <translation>включает (--unblock) или выключает (--end) разблокировку прохода одного модуля</translation>
        </message>
        <message id="kToolSumConfig">
            <source>tworzy plik konfiguracji (new), zmienia pola jego nagłówka (set), pokazuje go (info) albo przenosi do postaci JSON i z niej (export, import)</source>
            <extracomment>creates a configuration file (new), changes fields of its header (set), shows it (info) or converts it to and from JSON (export, import)</extracomment>
            <translation>создает файл конфигурации (new), изменяет поля его заголовка (set), показывает его (info) или переводит в формат JSON и обратно (export, import)</translation>
        </message>
        <message id="kToolSumRead">
            <source>odczytuje dane modułów i przyjmuje do pliku to, czym różnią się od konfiguracji (opcje i harmonogramy); z --compare-only tylko wypisuje różnice; różnice użytkowników są wypisywane</source>
            <extracomment>reads the modules' data and takes into the file what differs from the configuration (options and schedules); with --compare-only only prints the differences; user differences are printed</extracomment>
            <translation>читает данные модулей и принимает в файл то, чем они отличаются от конфигурации (опции и расписания); с --compare-only только выводит различия; различия пользователей выводятся</translation>
        </message>
        <message id="kToolSumWrite">
            <source>zapisuje konfigurację do modułów; z --only-changes tylko to, co zmieniono w programie</source>
            <extracomment>writes the configuration to the modules; with --only-changes only what was changed in the program</extracomment>
            <translation>записывает конфигурацию в модули; с --only-changes только то, что изменено в программе</translation>
        </message>
        <message id="kToolSumRegister">
            <source>rejestruje moduły magistrali w konfiguracji: fabrycznie nowy moduł jest odczytywany, moduł innego systemu przywracany do ustawień fabrycznych i zapisywany</source>
            <extracomment>registers the modules of the bus in the configuration: a factory-new module is read, a module of another system is reset to factory settings and written</extracomment>
            <translation>регистрирует модули шины в конфигурации: новый модуль с заводскими настройками читается, модуль другой системы сбрасывается к заводским настройкам и записывается</translation>
        </message>
        <message id="kToolSumEvents">
            <source>list: wypisuje bazę zdarzeń od najnowszych w kolumnach okna zdarzeń (--to obejmuje cały dzień, --filter stosuje zapisany filtr); filters: wypisuje zapisane filtry; export: wypisuje zdarzenia jako jeden obiekt JSON na wiersz w kolejności zapisu; decode: dekoduje jeden 8-bajtowy rekord zdarzenia; download: pobiera nowe zdarzenia modułów do bazy (Ctrl+C zapisuje to, co odczytano); report: zapisuje wybrane zdarzenia jako raport PDF albo eksport CSV, SYLK lub xlsx programu (D: RRRR-MM-DD, today, yesterday albo -N dni; --split N: części po N wierszy); archive: wykonuje eksport archiwalny konfiguracji z ustawieniami programu (--prm: jego instancja); push: wysyła nowe wiersze do centralnego magazynu PostgreSQL (C: conninfo, URI albo service=NAZWA, bez hasła); list --central: wypisuje ten magazyn</source>
            <extracomment>list: prints the event database newest first in the columns of the events window (--to covers the whole day, --filter applies a saved filter); filters: prints the saved filters; export: prints the events as one JSON object per line in the order stored; decode: decodes one 8-byte event record; download: fetches the modules' new events into the database (Ctrl+C saves what was read); report: writes the chosen events as the program's PDF report or CSV, SYLK or xlsx export (D: YYYY-MM-DD, today, yesterday or -N days; --split N: parts of N rows); archive: runs the configuration's archive export with the program's settings (--prm: its instance); push: sends new rows to the central PostgreSQL store (C: conninfo, URI or service=NAME, no password); list --central: lists that store</extracomment>
            <translation>list: выводит базу событий от самых новых в столбцах окна событий (--to охватывает весь день, --filter применяет сохраненный фильтр); filters: выводит сохраненные фильтры; export: выводит события по одному объекту JSON на строку в порядке записи; decode: декодирует одну 8-байтовую запись события; download: загружает новые события модулей в базу (Ctrl+C сохраняет прочитанное); report: сохраняет выбранные события как отчёт PDF или экспорт CSV, SYLK или xlsx программы (D: ГГГГ-ММ-ДД, today, yesterday или -N дней; --split N: части по N строк); archive: выполняет архивный экспорт конфигурации с настройками программы (--prm: ее экземпляр); push: отправляет новые строки в центральное хранилище PostgreSQL (C: conninfo, URI или service=ИМЯ, без пароля); list --central: выводит это хранилище</translation>
        </message>
        <message id="kToolSumSchedules">
            <source>show: wypisuje harmonogramy dzienne i tygodniowe, wyjątki i harmonogramy wyjątkowe; edit: zmienia je jedną operacją na wywołanie (plik zapisywany z kopią zapasową; odmowa podaje powód i niczego nie zmienia)</source>
            <extracomment>show: prints the daily and weekly schedules, the exceptions and the exceptional schedules; edit: changes them one operation per call (the file is saved with a backup; a refusal gives the reason and changes nothing)</extracomment>
            <translation>show: выводит дневные и недельные расписания, исключения и расписания исключений; edit: изменяет их одной операцией за вызов (файл записывается с резервной копией; отказ сообщает причину и ничего не меняет)</translation>
        </message>
        <message id="kToolSumUsers">
            <source>list: wypisuje użytkowników z ich rekordami w modułach; add, remove: dodaje albo usuwa jednego; export: zapisuje ich jako CSV; import: importuje plik CSV (podgląd wiersz po wierszu; każdy błąd niczego nie zmienia i kończy kodem 1); sync: przyjmuje do pliku użytkowników dodanych albo zmienionych na klawiaturach modułów; settle: rozstrzyga według kryteriów użytkowników różniących się między modułami a plikiem</source>
            <extracomment>list: prints the users with their records in the modules; add, remove: adds or removes one; export: writes them as CSV; import: imports a CSV file (preview row by row; any error changes nothing and ends with code 1); sync: takes into the file the users added or changed at the modules' keypads; settle: settles by criteria the users that differ between the modules and the file</extracomment>
            <translation>list: выводит пользователей с их записями в модулях; add, remove: добавляет или удаляет одного; export: сохраняет их как CSV; import: импортирует файл CSV (просмотр строка за строкой; любая ошибка ничего не меняет и завершается с кодом 1); sync: принимает в файл пользователей, добавленных или измененных на клавиатурах модулей; settle: разрешает по критериям расхождения пользователей между модулями и файлом</translation>
        </message>
        <message id="kToolSumExplain">
            <source>mówi, czy użytkownik przejdzie przez drzwi modułu o danym czasie lokalnym i dlaczego, reguła po regule (kod wyjścia 0: dostęp, 1: brak dostępu, 2: błąd), albo wypisuje, kto przejdzie (--all-users)</source>
            <extracomment>tells whether a user passes the door of a module at a given local time and why, rule by rule (exit code 0: access, 1: no access, 2: error), or lists who passes (--all-users)</extracomment>
            <translation>сообщает, пройдет ли пользователь через дверь модуля в заданное местное время и почему, правило за правилом (код выхода 0: доступ, 1: нет доступа, 2: ошибка), или выводит, кто пройдет (--all-users)</translation>
        </message>
        <message id="kToolReadNoFile">
            <source>Nie można otworzyć pliku konfiguracji %s.</source>
            <extracomment>Cannot open the configuration file %s.</extracomment>
            <translation>Не удается открыть файл конфигурации %s.</translation>
        </message>
        <message id="kToolReadWrongKey">
            <source>Pliku konfiguracji %s nie można odczytać: zły klucz albo uszkodzony plik.</source>
            <extracomment>The configuration file %s cannot be read: wrong key or damaged file.</extracomment>
            <translation>Файл конфигурации %s не удается прочитать: неверный ключ или поврежденный файл.</translation>
        </message>
        <message id="kToolReadVersion">
            <source>Plik konfiguracji %s ma wersję, której ten program nie obsługuje.</source>
            <extracomment>The configuration file %s has a version this program does not support.</extracomment>
            <translation>Файл конфигурации %s имеет версию, которую эта программа не поддерживает.</translation>
        </message>
        <message id="kToolReadTooShort">
            <source>Plik %s ma tylko %d bajt, mniej niż najmniejsza konfiguracja (%d): jest ucięty albo nie jest plikiem konfiguracji.|Plik %s ma tylko %d bajty, mniej niż najmniejsza konfiguracja (%d): jest ucięty albo nie jest plikiem konfiguracji.|Plik %s ma tylko %d bajtów, mniej niż najmniejsza konfiguracja (%d): jest ucięty albo nie jest plikiem konfiguracji.</source>
            <extracomment>The file %s has only %d byte, less than the smallest configuration (%d): it is cut or no configuration file.|The file %s has only %d bytes, less than the smallest configuration (%d): it is cut or no configuration file.</extracomment>
            <translation>Файл %s имеет всего %d байт, меньше самой малой конфигурации (%d): он обрезан или не является файлом конфигурации.|Файл %s имеет всего %d байта, меньше самой малой конфигурации (%d): он обрезан или не является файлом конфигурации.|Файл %s имеет всего %d байт, меньше самой малой конфигурации (%d): он обрезан или не является файлом конфигурации.</translation>
        </message>
        <message id="kToolReadTruncated">
            <source>Plik konfiguracji %s jest ucięty: ma %d bajt, a jego nagłówek zapowiada %d.|Plik konfiguracji %s jest ucięty: ma %d bajty, a jego nagłówek zapowiada %d.|Plik konfiguracji %s jest ucięty: ma %d bajtów, a jego nagłówek zapowiada %d.</source>
            <extracomment>The configuration file %s is cut: it has %d byte, and its header announces %d.|The configuration file %s is cut: it has %d bytes, and its header announces %d.</extracomment>
            <translation>Файл конфигурации %s обрезан: в нем %d байт, а его заголовок указывает %d.|Файл конфигурации %s обрезан: в нем %d байта, а его заголовок указывает %d.|Файл конфигурации %s обрезан: в нем %d байт, а его заголовок указывает %d.</translation>
        </message>
        <message id="kToolReadInvalid">
            <source>Plik %s nie jest poprawnym plikiem konfiguracji (jest uszkodzony albo innego rodzaju).</source>
            <extracomment>The file %s is no valid configuration file (it is damaged or of another kind).</extracomment>
            <translation>Файл %s не является правильным файлом конфигурации (он поврежден или другого типа).</translation>
        </message>
        <message id="kToolLockSaving">
            <source>Plik %s jest właśnie zapisywany przez inny program.</source>
            <extracomment>The file %s is being saved by another program.</extracomment>
            <translation>Файл %s сейчас записывается другой программой.</translation>
        </message>
        <message id="kToolLockOpenIn">
            <source>Plik %s jest otwarty w programie %s (proces %d).</source>
            <extracomment>The file %s is open in the program %s (process %d).</extracomment>
            <translation>Файл %s открыт в программе %s (процесс %d).</translation>
        </message>
        <message id="kToolLockSavingBy">
            <source>Plik %s jest właśnie zapisywany przez program %s (proces %d).</source>
            <extracomment>The file %s is being saved by the program %s (process %d).</extracomment>
            <translation>Файл %s сейчас записывается программой %s (процесс %d).</translation>
        </message>
        <message id="kToolSaveNotRegular">
            <source>Nie można zapisać %s: to nie jest zwykły plik.</source>
            <extracomment>Cannot save %s: it is not a regular file.</extracomment>
            <translation>Не удается записать %s: это не обычный файл.</translation>
        </message>
        <message id="kToolSaveNoFolder">
            <source>Nie można zapisać %s: jego folder nie istnieje.</source>
            <extracomment>Cannot save %s: its folder does not exist.</extracomment>
            <translation>Не удается записать %s: его папка не существует.</translation>
        </message>
        <message id="kToolSaveLimits">
            <source>Nie można zapisać %s: format pliku nie pomieści tej konfiguracji.</source>
            <extracomment>Cannot save %s: the file format cannot hold this configuration.</extracomment>
            <translation>Не удается записать %s: формат файла не вместит эту конфигурацию.</translation>
        </message>
        <message id="kToolSaveLimitsWhy">
            <source>Nie można zapisać %s: format pliku nie pomieści tej konfiguracji (%s).</source>
            <extracomment>Cannot save %s: the file format cannot hold this configuration (%s).</extracomment>
            <translation>Не удается записать %s: формат файла не вместит эту конфигурацию (%s).</translation>
        </message>
        <message id="kToolSaveVerify">
            <source>Nie można zapisać %s: zapisany plik nie odczytał się jako ta konfiguracja, więc %s pozostał bez zmian.</source>
            <extracomment>Cannot save %s: the saved file did not read back as this configuration, so %s stayed unchanged.</extracomment>
            <translation>Не удается записать %s: записанный файл не прочитался как эта конфигурация, поэтому %s остался без изменений.</translation>
        </message>
        <message id="kToolSaveFailed">
            <source>Nie można zapisać %s; pozostał bez zmian.</source>
            <extracomment>Cannot save %s; it stayed unchanged.</extracomment>
            <translation>Не удается записать %s; он остался без изменений.</translation>
        </message>
        <message id="kToolSaveLockFile">
            <source>Nie można zapisać %s: nie można utworzyć jego pliku blokady %s.</source>
            <extracomment>Cannot save %s: its lock file %s cannot be created.</extracomment>
            <translation>Не удается записать %s: не удается создать его файл блокировки %s.</translation>
        </message>
        <message id="kToolModulesList">
            <source>--modules przyjmuje adresy 1..255, np. 1,2,5 albo 1:0A0B0C0D</source>
            <extracomment>--modules takes addresses 1..255, e.g. 1,2,5 or 1:0A0B0C0D</extracomment>
            <translation>--modules принимает адреса 1..255, напр. 1,2,5 или 1:0A0B0C0D</translation>
        </message>
        <message id="kToolSystemIdTyped">
            <source>Wpisz prawidłowy identyfikator systemu! (--system-id: od 4 do 10 cyfr szesnastkowych, jak w ustawieniach, albo 20 cyfr dla wszystkich dziesięciu bajtów)</source>
            <extracomment>Enter a valid system identifier! (--system-id: 4 to 10 hexadecimal digits, as in the settings, or 20 digits for all ten bytes)</extracomment>
            <translation>Введите правильный идентификатор системы! (--system-id: от 4 до 10 шестнадцатеричных цифр, как в настройках, или 20 цифр для всех десяти байтов)</translation>
        </message>
        <message id="kToolPortRequired">
            <source>--port jest wymagany</source>
            <extracomment>--port is required</extracomment>
            <translation>--port обязателен</translation>
        </message>
        <message id="kToolConfigOrModules">
            <source>podaj albo --config, albo --modules</source>
            <extracomment>give either --config or --modules</extracomment>
            <translation>укажите либо --config, либо --modules</translation>
        </message>
        <message id="kToolModulesNeedId">
            <source>--modules wymaga --system-id</source>
            <extracomment>--modules needs --system-id</extracomment>
            <translation>--modules требует --system-id</translation>
        </message>
        <message id="kToolNoModuleToTalkTo">
            <source>nie ma żadnego modułu, z którym można by się połączyć</source>
            <extracomment>there is no module to talk to</extracomment>
            <translation>нет ни одного модуля, с которым можно связаться</translation>
        </message>
        <message id="kToolScanProgress">
            <source>Przeszukiwanie: %d z %d (adres %d), znaleziono %d moduł|Przeszukiwanie: %d z %d (adres %d), znaleziono %d moduły|Przeszukiwanie: %d z %d (adres %d), znaleziono %d modułów</source>
            <extracomment>Searching: %d of %d (address %d), %d module found|Searching: %d of %d (address %d), %d modules found</extracomment>
            <translation>Поиск: %d из %d (адрес %d), найден %d модуль|Поиск: %d из %d (адрес %d), найдено %d модуля|Поиск: %d из %d (адрес %d), найдено %d модулей</translation>
        </message>
        <message id="kToolScanSilent">
            <source>Moduły konfiguracji, które nie odpowiadają: %s.</source>
            <extracomment>Modules of the configuration that do not answer: %s.</extracomment>
            <translation>Модули конфигурации, которые не отвечают: %s.</translation>
        </message>
        <message id="kToolScanNoConverter">
            <source>na porcie %s nie odpowiada żaden moduł, nie odpowiada nawet konwerter</source>
            <extracomment>no module answers on the port %s, not even the converter</extracomment>
            <translation>на порту %s не отвечает ни один модуль, не отвечает даже конвертер</translation>
        </message>
        <message id="kToolScanEmptyBus">
            <source>na porcie %s nie odpowiada żaden moduł; konwerter odpowiada</source>
            <extracomment>no module answers on the port %s; the converter answers</extracomment>
            <translation>на порту %s не отвечает ни один модуль; конвертер отвечает</translation>
        </message>
        <message id="kToolStSecondsRange">
            <source>--seconds przyjmuje 0..3600</source>
            <extracomment>--seconds takes 0..3600</extracomment>
            <translation>--seconds принимает 0..3600</translation>
        </message>
        <message id="kToolStPortLost">
            <source>port: utracony w trakcie (%s)</source>
            <extracomment>port: lost meanwhile (%s)</extracomment>
            <translation>порт: потерян во время работы (%s)</translation>
        </message>
        <message id="kToolStLastKnown">
            <source>ostatni znany stan:</source>
            <extracomment>last known state:</extracomment>
            <translation>последнее известное состояние:</translation>
        </message>
        <message id="kToolStPortLostSentence">
            <source>port %s zniknął w trakcie (%s); pokazany stan jest ostatnim znanym</source>
            <extracomment>the port %s disappeared meanwhile (%s); the state shown is the last known one</extracomment>
            <translation>порт %s исчез во время работы (%s); показано последнее известное состояние</translation>
        </message>
        <message id="kToolStDeviceGone">
            <source>urządzenie zniknęło</source>
            <extracomment>the device disappeared</extracomment>
            <translation>устройство исчезло</translation>
        </message>
        <message id="kToolStClosedAfterFailures">
            <source>zamknął się po powtarzających się błędach odczytu albo zapisu</source>
            <extracomment>closed after repeated read or write errors</extracomment>
            <translation>закрылся после повторяющихся ошибок чтения или записи</translation>
        </message>
        <message id="kToolStLabelConverter">
            <source>konwerter</source>
            <extracomment>converter</extracomment>
            <translation>конвертер</translation>
        </message>
        <message id="kToolStAnswers">
            <source>odpowiada</source>
            <extracomment>answers</extracomment>
            <translation>отвечает</translation>
        </message>
        <message id="kToolStNoAnswer">
            <source>nie odpowiada</source>
            <extracomment>does not answer</extracomment>
            <translation>не отвечает</translation>
        </message>
        <message id="kToolStModule">
            <source>moduł %d</source>
            <extracomment>module %d</extracomment>
            <translation>модуль %d</translation>
        </message>
        <message id="kToolStLabelName">
            <source>nazwa</source>
            <extracomment>name</extracomment>
            <translation>имя</translation>
        </message>
        <message id="kToolStLabelLink">
            <source>połączenie</source>
            <extracomment>link</extracomment>
            <translation>связь</translation>
        </message>
        <message id="kToolStLinkUp">
            <source>jest</source>
            <extracomment>up</extracomment>
            <translation>есть</translation>
        </message>
        <message id="kToolStLinkDown">
            <source>brak</source>
            <extracomment>none</extracomment>
            <translation>нет</translation>
        </message>
        <message id="kToolStLabelRegistration">
            <source>rejestracja</source>
            <extracomment>registration</extracomment>
            <translation>регистрация</translation>
        </message>
        <message id="kToolStRegFactory">
            <source>ustawienia fabryczne</source>
            <extracomment>factory settings</extracomment>
            <translation>заводские настройки</translation>
        </message>
        <message id="kToolStRegForeign">
            <source>inny system</source>
            <extracomment>another system</extracomment>
            <translation>другая система</translation>
        </message>
        <message id="kToolStRegOwn">
            <source>ten system</source>
            <extracomment>this system</extracomment>
            <translation>эта система</translation>
        </message>
        <message id="kToolStUnknown">
            <source>nieznana</source>
            <extracomment>unknown</extracomment>
            <translation>неизвестна</translation>
        </message>
        <message id="kToolStLabelIdentity">
            <source>tożsamość</source>
            <extracomment>identity</extracomment>
            <translation>идентичность</translation>
        </message>
        <message id="kToolStIdDiffers">
            <source>inny numer seryjny</source>
            <extracomment>another serial number</extracomment>
            <translation>другой серийный номер</translation>
        </message>
        <message id="kToolStIdNoSerial">
            <source>brak zapisanego numeru seryjnego</source>
            <extracomment>no stored serial number</extracomment>
            <translation>нет сохраненного серийного номера</translation>
        </message>
        <message id="kToolStIdMalformed">
            <source>błędna odpowiedź</source>
            <extracomment>faulty answer</extracomment>
            <translation>неверный ответ</translation>
        </message>
        <message id="kToolStIdMatches">
            <source>numer seryjny zgodny</source>
            <extracomment>serial number matches</extracomment>
            <translation>серийный номер совпадает</translation>
        </message>
        <message id="kToolStLabelState">
            <source>stan</source>
            <extracomment>state</extracomment>
            <translation>состояние</translation>
        </message>
        <message id="kToolStStateNoLink">
            <source>brak komunikacji</source>
            <extracomment>no communication</extracomment>
            <translation>нет связи</translation>
        </message>
        <message id="kToolStStateNotRegistered">
            <source>niezarejestrowany</source>
            <extracomment>not registered</extracomment>
            <translation>не зарегистрирован</translation>
        </message>
        <message id="kToolStStateSynchronised">
            <source>zarejestrowany i zsynchronizowany</source>
            <extracomment>registered and synchronised</extracomment>
            <translation>зарегистрирован и синхронизирован</translation>
        </message>
        <message id="kToolStStateRegistered">
            <source>zarejestrowany</source>
            <extracomment>registered</extracomment>
            <translation>зарегистрирован</translation>
        </message>
        <message id="kToolStStateNotEvaluated">
            <source>nieoceniony</source>
            <extracomment>not evaluated</extracomment>
            <translation>не оценен</translation>
        </message>
        <message id="kToolStLabelChanges">
            <source>zmiany</source>
            <extracomment>changes</extracomment>
            <translation>изменения</translation>
        </message>
        <message id="kToolStNone">
            <source>brak</source>
            <extracomment>none</extracomment>
            <translation>нет</translation>
        </message>
        <message id="kToolStChgNotAnswered">
            <source>moduł nie odpowiedział</source>
            <extracomment>the module did not answer</extracomment>
            <translation>модуль не ответил</translation>
        </message>
        <message id="kToolStChgNoOwnWrite">
            <source>brak zapisu z tego komputera</source>
            <extracomment>no write from this computer</extracomment>
            <translation>нет записи с этого компьютера</translation>
        </message>
        <message id="kToolStChgOtherPc">
            <source>zapis z innego komputera</source>
            <extracomment>written from another computer</extracomment>
            <translation>запись с другого компьютера</translation>
        </message>
        <message id="kToolStChgPcOptions">
            <source>opcje zmienione w programie</source>
            <extracomment>options changed in the program</extracomment>
            <translation>опции изменены в программе</translation>
        </message>
        <message id="kToolStChgPcSchedules">
            <source>harmonogramy zmienione w programie</source>
            <extracomment>schedules changed in the program</extracomment>
            <translation>расписания изменены в программе</translation>
        </message>
        <message id="kToolStChgPcUsers">
            <source>użytkownicy zmienieni w programie</source>
            <extracomment>users changed in the program</extracomment>
            <translation>пользователи изменены в программе</translation>
        </message>
        <message id="kToolStChgModule">
            <source>dane zmienione w module</source>
            <extracomment>data changed in the module</extracomment>
            <translation>данные изменены в модуле</translation>
        </message>
        <message id="kToolStChgModuleOptions">
            <source>opcje zmienione w module</source>
            <extracomment>options changed in the module</extracomment>
            <translation>опции изменены в модуле</translation>
        </message>
        <message id="kToolStChgModuleUsers">
            <source>użytkownicy zmienieni w module</source>
            <extracomment>users changed in the module</extracomment>
            <translation>пользователи изменены в модуле</translation>
        </message>
        <message id="kToolStChgModuleCat2">
            <source>kategoria 2 zmieniona w module</source>
            <extracomment>category 2 changed in the module</extracomment>
            <translation>категория 2 изменена в модуле</translation>
        </message>
        <message id="kToolStChgModuleCat3">
            <source>kategoria 3 zmieniona w module</source>
            <extracomment>category 3 changed in the module</extracomment>
            <translation>категория 3 изменена в модуле</translation>
        </message>
        <message id="kToolStLabelSummary">
            <source>niezgodności</source>
            <extracomment>mismatches</extracomment>
            <translation>расхождения</translation>
        </message>
        <message id="kToolStSumModule">
            <source>zmiany w module</source>
            <extracomment>changes in the module</extracomment>
            <translation>изменения в модуле</translation>
        </message>
        <message id="kToolStSumOtherPc">
            <source>zmiany z innego komputera</source>
            <extracomment>changes from another computer</extracomment>
            <translation>изменения с другого компьютера</translation>
        </message>
        <message id="kToolStSumCompare">
            <source>porównanie do rozstrzygnięcia</source>
            <extracomment>comparison to settle</extracomment>
            <translation>сравнение для разрешения</translation>
        </message>
        <message id="kToolStLabelAlarms">
            <source>stany i alarmy</source>
            <extracomment>states and alarms</extracomment>
            <translation>состояния и тревоги</translation>
        </message>
        <message id="kToolStLabelFirmware">
            <source>oprogramowanie</source>
            <extracomment>firmware</extracomment>
            <translation>микропрограмма</translation>
        </message>
        <message id="kToolStLabelNotice">
            <source>uwaga</source>
            <extracomment>note</extracomment>
            <translation>внимание</translation>
        </message>
        <message id="kToolStLabelModel">
            <source>model</source>
            <extracomment>model</extracomment>
            <translation>модель</translation>
        </message>
        <message id="kToolStLabelSupply">
            <source>zasilanie</source>
            <extracomment>power supply</extracomment>
            <translation>питание</translation>
        </message>
        <message id="kToolStLabelClock">
            <source>zegar</source>
            <extracomment>clock</extracomment>
            <translation>часы</translation>
        </message>
        <message id="kToolStNotRead">
            <source>nie odczytano</source>
            <extracomment>not read</extracomment>
            <translation>не прочитано</translation>
        </message>
        <message id="kToolSetTimeNone">
            <source>żaden zarejestrowany moduł nie odpowiada</source>
            <extracomment>no registered module answers</extracomment>
            <translation>ни один зарегистрированный модуль не отвечает</translation>
        </message>
        <message id="kToolSetTimeNoneAt">
            <source>zarejestrowany moduł %d nie odpowiada</source>
            <extracomment>the registered module %d does not answer</extracomment>
            <translation>зарегистрированный модуль %d не отвечает</translation>
        </message>
        <message id="kToolSetTimeSet">
            <source>moduł %d: zegar ustawiony na %s</source>
            <extracomment>module %d: clock set to %s</extracomment>
            <translation>модуль %d: часы установлены на %s</translation>
        </message>
        <message id="kToolSetTimeNotSet">
            <source>moduł %d: zegara nie ustawiono</source>
            <extracomment>module %d: clock not set</extracomment>
            <translation>модуль %d: часы не установлены</translation>
        </message>
        <message id="kToolDoorWhat">
            <source>podaj --module A oraz --unblock albo --end</source>
            <extracomment>give --module A and --unblock or --end</extracomment>
            <translation>укажите --module A и --unblock или --end</translation>
        </message>
        <message id="kToolDoorNoModule">
            <source>modułu %d nie ma na liście modułów</source>
            <extracomment>module %d is not in the module list</extracomment>
            <translation>модуля %d нет в списке модулей</translation>
        </message>
        <message id="kToolDoorOnDone">
            <source>moduł %d: włączono odblokowanie przejścia.</source>
            <extracomment>module %d: passage unblocking switched on.</extracomment>
            <translation>модуль %d: разблокировка прохода включена.</translation>
        </message>
        <message id="kToolDoorOnFailed">
            <source>moduł %d: nie udało się włączyć odblokowania przejścia.</source>
            <extracomment>module %d: could not switch the passage unblocking on.</extracomment>
            <translation>модуль %d: не удалось включить разблокировку прохода.</translation>
        </message>
        <message id="kToolDoorOffDone">
            <source>moduł %d: wyłączono odblokowanie przejścia.</source>
            <extracomment>module %d: passage unblocking switched off.</extracomment>
            <translation>модуль %d: разблокировка прохода выключена.</translation>
        </message>
        <message id="kToolDoorOffFailed">
            <source>moduł %d: nie udało się wyłączyć odblokowania przejścia.</source>
            <extracomment>module %d: could not switch the passage unblocking off.</extracomment>
            <translation>модуль %d: не удалось выключить разблокировку прохода.</translation>
        </message>
        <message id="kToolDoorNowUnblocked">
            <source>Przejście jest odblokowane.</source>
            <extracomment>The passage is unblocked.</extracomment>
            <translation>Проход разблокирован.</translation>
        </message>
        <message id="kToolDoorNowNotUnblocked">
            <source>Przejście nie jest odblokowane.</source>
            <extracomment>The passage is not unblocked.</extracomment>
            <translation>Проход не разблокирован.</translation>
        </message>
        <message id="kToolUnknownSubcommand">
            <source>nieznane podpolecenie „%s”</source>
            <extracomment>unknown subcommand &quot;%s&quot;</extracomment>
            <translation>неизвестная подкоманда &quot;%s&quot;</translation>
        </message>
        <message id="kToolIdTyped">
            <source>Wpisz prawidłowy identyfikator systemu! (--id: od 4 do 10 cyfr szesnastkowych, zapisywanych tak, jak wpisano, wielkimi literami)</source>
            <extracomment>Enter a valid system identifier! (--id: 4 to 10 hexadecimal digits, stored as typed, in capitals)</extracomment>
            <translation>Введите правильный идентификатор системы! (--id: от 4 до 10 шестнадцатеричных цифр, записываемых как введено, заглавными буквами)</translation>
        </message>
        <message id="kToolNameLength">
            <source>nazwa systemu musi mieć od 1 do 64 znaków (--name).</source>
            <extracomment>the system name must have 1 to 64 characters (--name).</extracomment>
            <translation>название системы должно содержать от 1 до 64 символов (--name).</translation>
        </message>
        <message id="kToolDescriptionLength">
            <source>opis może mieć najwyżej 128 znaków.</source>
            <extracomment>the description may have at most 128 characters.</extracomment>
            <translation>описание может содержать не более 128 символов.</translation>
        </message>
        <message id="kToolPortNameLength">
            <source>nazwa portu musi mieć od 1 do 5 znaków (na przykład COM3).</source>
            <extracomment>the port name must have 1 to 5 characters (for example COM3).</extracomment>
            <translation>имя порта должно содержать от 1 до 5 символов (например, COM3).</translation>
        </message>
        <message id="kToolNotInCodePage">
            <source>„%s” ma znaki, których plik konfiguracji nie może przechować (strona kodowa 1250).</source>
            <extracomment>&quot;%s&quot; has characters the configuration file cannot hold (code page 1250).</extracomment>
            <translation>&quot;%s&quot; содержит символы, которые файл конфигурации не может сохранить (кодовая страница 1250).</translation>
        </message>
        <message id="kToolIdAsBytes">
            <source>(bajty %s)</source>
            <extracomment>(bytes %s)</extracomment>
            <translation>(байты %s)</translation>
        </message>
        <message id="kToolIdNoLink">
            <source>uwaga: identyfikator systemu %s nie zaczyna się od czterech liter ani cyfr, więc VortaLight nie otworzy połączenia z tą konfiguracją; popraw go poleceniem „vorta config set %s --id ID”.</source>
            <extracomment>note: the system identifier %s does not start with four letters or digits, so VortaLight will not open a connection with this configuration; correct it with &quot;vorta config set %s --id ID&quot;.</extracomment>
            <translation>внимание: идентификатор системы %s не начинается с четырех букв или цифр, поэтому VortaLight не откроет связь с этой конфигурацией; исправьте его командой &quot;vorta config set %s --id ID&quot;.</translation>
        </message>
        <message id="kToolModulesDistinct">
            <source>--modules przyjmuje różne adresy 1..255 rozdzielone przecinkami.</source>
            <extracomment>--modules takes different addresses 1..255 separated by commas.</extracomment>
            <translation>--modules принимает разные адреса 1..255 через запятую.</translation>
        </message>
        <message id="kToolFileExists">
            <source>%s już istnieje; wybierz inną nazwę.</source>
            <extracomment>%s already exists; choose another name.</extracomment>
            <translation>%s уже существует; выберите другое имя.</translation>
        </message>
        <message id="kToolModulesCount">
            <source>%d moduł|%d moduły|%d modułów</source>
            <extracomment>%d module|%d modules</extracomment>
            <translation>%d модуль|%d модуля|%d модулей</translation>
        </message>
        <message id="kToolUsersCount">
            <source>%d użytkownik|%d użytkowników|%d użytkowników</source>
            <extracomment>%d user|%d users</extracomment>
            <translation>%d пользователь|%d пользователя|%d пользователей</translation>
        </message>
        <message id="kToolNothingToSet">
            <source>nie ma nic do zmiany (podaj --id, --name, --description, --port, --alarm-sound, --popup-alarms albo --sound-alarms).</source>
            <extracomment>nothing to change (give --id, --name, --description, --port, --alarm-sound, --popup-alarms or --sound-alarms).</extracomment>
            <translation>нечего изменять (укажите --id, --name, --description, --port, --alarm-sound, --popup-alarms или --sound-alarms).</translation>
        </message>
        <message id="kToolAlarmSoundPath">
            <source>plik dźwięku alarmu musi być ścieżką o najwyżej 255 znakach strony kodowej 1250 (--alarm-sound).</source>
            <extracomment>the alarm sound file must be a path of at most 255 characters of code page 1250 (--alarm-sound).</extracomment>
            <translation>файл звука тревоги должен быть путем не более 255 символов кодовой страницы 1250 (--alarm-sound).</translation>
        </message>
        <message id="kToolConfigChanged">
            <source>zmieniono (identyfikator systemu %s)</source>
            <extracomment>changed (system identifier %s)</extracomment>
            <translation>изменено (идентификатор системы %s)</translation>
        </message>
        <message id="kToolOutputIsInput">
            <source>plik wyjściowy %s jest plikiem wejściowym polecenia.</source>
            <extracomment>the output file %s is the command's input file.</extracomment>
            <translation>выходной файл %s является входным файлом команды.</translation>
        </message>
        <message id="kToolCannotWrite">
            <source>nie można zapisać %s.</source>
            <extracomment>cannot write %s.</extracomment>
            <translation>не удается записать %s.</translation>
        </message>
        <message id="kToolCannotOpen">
            <source>nie można otworzyć %s.</source>
            <extracomment>cannot open %s.</extracomment>
            <translation>не удается открыть %s.</translation>
        </message>
        <message id="kToolCannotRead">
            <source>nie można odczytać %s.</source>
            <extracomment>cannot read %s.</extracomment>
            <translation>не удается прочитать %s.</translation>
        </message>
        <message id="kToolNotJson">
            <source>%s nie jest poprawnym plikiem JSON (%s).</source>
            <extracomment>%s is no valid JSON file (%s).</extracomment>
            <translation>%s не является правильным файлом JSON (%s).</translation>
        </message>
        <message id="kToolNotConfiguration">
            <source>%s nie jest poprawną konfiguracją (%s).</source>
            <extracomment>%s is no valid configuration (%s).</extracomment>
            <translation>%s не является правильной конфигурацией (%s).</translation>
        </message>
        <message id="kToolInfoVersion">
            <source>wersja</source>
            <extracomment>version</extracomment>
            <translation>версия</translation>
        </message>
        <message id="kToolInfoName">
            <source>nazwa</source>
            <extracomment>name</extracomment>
            <translation>название</translation>
        </message>
        <message id="kToolInfoDescription">
            <source>opis</source>
            <extracomment>description</extracomment>
            <translation>описание</translation>
        </message>
        <message id="kToolInfoSystemId">
            <source>identyfikator systemu</source>
            <extracomment>system identifier</extracomment>
            <translation>идентификатор системы</translation>
        </message>
        <message id="kToolInfoPort">
            <source>port</source>
            <extracomment>port</extracomment>
            <translation>порт</translation>
        </message>
        <message id="kToolInfoModules">
            <source>moduły</source>
            <extracomment>modules</extracomment>
            <translation>модули</translation>
        </message>
        <message id="kToolInfoUsers">
            <source>użytkownicy</source>
            <extracomment>users</extracomment>
            <translation>пользователи</translation>
        </message>
        <message id="kToolInfoUsersValue">
            <source>%d (przypisań obecnych w modułach: %d)</source>
            <extracomment>%d (assignments present in modules: %d)</extracomment>
            <translation>%d (назначений присутствия в модулях: %d)</translation>
        </message>
        <message id="kToolInfoGroups">
            <source>grupy</source>
            <extracomment>groups</extracomment>
            <translation>группы</translation>
        </message>
        <message id="kToolInfoExceptions">
            <source>wyjątki</source>
            <extracomment>exceptions</extracomment>
            <translation>исключения</translation>
        </message>
        <message id="kToolInfoExtra">
            <source>nadmiarowe bajty</source>
            <extracomment>surplus bytes</extracomment>
            <translation>лишние байты</translation>
        </message>
        <message id="kToolInfoExtraValue">
            <source>%d po ostatnim bloku (nieodczytany)|%d po ostatnim bloku (nieodczytane)|%d po ostatnim bloku (nieodczytanych)</source>
            <extracomment>%d after the last block (not read)|%d after the last block (not read)</extracomment>
            <translation>%d после последнего блока (не прочитан)|%d после последнего блока (не прочитаны)|%d после последнего блока (не прочитаны)</translation>
        </message>
        <message id="kToolCaseUser">
            <source>użytkownik %d</source>
            <extracomment>user %d</extracomment>
            <translation>пользователь %d</translation>
        </message>
        <message id="kToolCaseNewUser">
            <source>użytkownik %d (nowy)</source>
            <extracomment>user %d (new)</extracomment>
            <translation>пользователь %d (новый)</translation>
        </message>
        <message id="kToolCaseSlot">
            <source>w slocie %d</source>
            <extracomment>in slot %d</extracomment>
            <translation>в слоте %d</translation>
        </message>
        <message id="kToolCaseUnknown">
            <source>nieznany programowi</source>
            <extracomment>unknown to the program</extracomment>
            <translation>неизвестен программе</translation>
        </message>
        <message id="kToolCaseDiffers">
            <source>różni się</source>
            <extracomment>differs</extracomment>
            <translation>отличается</translation>
        </message>
        <message id="kToolCaseMissing">
            <source>brak w module</source>
            <extracomment>missing in the module</extracomment>
            <translation>нет в модуле</translation>
        </message>
        <message id="kToolCaseDuplicate">
            <source>powtórzony</source>
            <extracomment>repeated</extracomment>
            <translation>повторяется</translation>
        </message>
        <message id="kToolFieldCard">
            <source>karta</source>
            <extracomment>card</extracomment>
            <translation>карта</translation>
        </message>
        <message id="kToolFieldCode">
            <source>kod</source>
            <extracomment>code</extracomment>
            <translation>код</translation>
        </message>
        <message id="kToolFieldName">
            <source>nazwa</source>
            <extracomment>name</extracomment>
            <translation>имя</translation>
        </message>
        <message id="kToolFieldIdentifier">
            <source>identyfikator</source>
            <extracomment>identifier</extracomment>
            <translation>идентификатор</translation>
        </message>
        <message id="kToolFieldSchedule">
            <source>harmonogram</source>
            <extracomment>schedule</extracomment>
            <translation>расписание</translation>
        </message>
        <message id="kToolFieldRights">
            <source>uprawnienia</source>
            <extracomment>rights</extracomment>
            <translation>права</translation>
        </message>
        <message id="kToolFieldPresence">
            <source>obecność</source>
            <extracomment>presence</extracomment>
            <translation>присутствие</translation>
        </message>
        <message id="kToolDecisionTaken">
            <source>przyjęty do programu</source>
            <extracomment>taken into the program</extracomment>
            <translation>принят в программу</translation>
        </message>
        <message id="kToolDecisionIdGiven">
            <source>nadano identyfikator</source>
            <extracomment>identifier given</extracomment>
            <translation>присвоен идентификатор</translation>
        </message>
        <message id="kToolDecisionPut">
            <source>zapisany do modułu</source>
            <extracomment>written to the module</extracomment>
            <translation>записан в модуль</translation>
        </message>
        <message id="kToolDecisionSettled">
            <source>rozstrzygnięty</source>
            <extracomment>settled</extracomment>
            <translation>разрешен</translation>
        </message>
        <message id="kToolDecisionFailed">
            <source>nie powiódł się</source>
            <extracomment>failed</extracomment>
            <translation>не удалось</translation>
        </message>
        <message id="kToolDecisionLeft">
            <source>pozostawiony operatorowi</source>
            <extracomment>left to the operator</extracomment>
            <translation>оставлен оператору</translation>
        </message>
        <message id="kToolDecisionProgramKept">
            <source>zapisano dane programu</source>
            <extracomment>the program's data written</extracomment>
            <translation>записаны данные программы</translation>
        </message>
        <message id="kToolDecisionModuleCode">
            <source>przyjęto kod z modułu</source>
            <extracomment>code taken from the module</extracomment>
            <translation>принят код из модуля</translation>
        </message>
        <message id="kToolAcceptWords">
            <source>--accept przyjmuje presence, card i code rozdzielone przecinkami</source>
            <extracomment>--accept takes presence, card and code separated by commas</extracomment>
            <translation>--accept принимает presence, card и code через запятую</translation>
        </message>
        <message id="kToolKeepWords">
            <source>--keep przyjmuje program albo module</source>
            <extracomment>--keep takes program or module</extracomment>
            <translation>--keep принимает program или module</translation>
        </message>
        <message id="kToolKindWords">
            <source>--kind przyjmuje options, schedules, users albo all</source>
            <extracomment>--kind takes options, schedules, users or all</extracomment>
            <translation>--kind принимает options, schedules, users или all</translation>
        </message>
        <message id="kToolPortClosedWhilePolling">
            <source>port szeregowy %s zamknął się podczas odpytywania modułów</source>
            <extracomment>the serial port %s closed while the modules were polled</extracomment>
            <translation>последовательный порт %s закрылся во время опроса модулей</translation>
        </message>
        <message id="kToolModuleResult">
            <source>moduł %d: %s</source>
            <extracomment>module %d: %s</extracomment>
            <translation>модуль %d: %s</translation>
        </message>
        <message id="kToolModuleLine">
            <source>moduł %d: %s</source>
            <extracomment>module %d: %s</extracomment>
            <translation>модуль %d: %s</translation>
        </message>
        <message id="kToolModuleLeftLine">
            <source>moduł %d, pozostaje: %s</source>
            <extracomment>module %d, remains: %s</extracomment>
            <translation>модуль %d, остается: %s</translation>
        </message>
        <message id="kToolTakenLine">
            <source>moduł %d, przyjęto do pliku: %s</source>
            <extracomment>module %d, taken into the file: %s</extracomment>
            <translation>модуль %d, принято в файл: %s</translation>
        </message>
        <message id="kToolDiffersLine">
            <source>moduł %d, różni się: %s</source>
            <extracomment>module %d, differs: %s</extracomment>
            <translation>модуль %d, отличается: %s</translation>
        </message>
        <message id="kToolBothSides">
            <source>(program: %s | moduł: %s)</source>
            <extracomment>(program: %s | module: %s)</extracomment>
            <translation>(программа: %s | модуль: %s)</translation>
        </message>
        <message id="kToolConfigOrDb">
            <source>podaj albo --config F.kkd, albo --db F.s3db.</source>
            <extracomment>give either --config F.kkd or --db F.s3db.</extracomment>
            <translation>укажите либо --config F.kkd, либо --db F.s3db.</translation>
        </message>
        <message id="kToolNoEventDb">
            <source>nie ma bazy zdarzeń %s.</source>
            <extracomment>there is no event database %s.</extracomment>
            <translation>нет базы событий %s.</translation>
        </message>
        <message id="kToolEventDbNotOpened">
            <source>nie można otworzyć bazy zdarzeń %s.</source>
            <extracomment>cannot open the event database %s.</extracomment>
            <translation>не удается открыть базу событий %s.</translation>
        </message>
        <message id="kToolNoSavedFilter">
            <source>nie ma zapisanego filtra „%s” w %s.</source>
            <extracomment>there is no saved filter &quot;%s&quot; in %s.</extracomment>
            <translation>нет сохраненного фильтра &quot;%s&quot; в %s.</translation>
        </message>
        <message id="kToolFilterSelectsNothing">
            <source>filtr „%s” nie wybiera żadnego rodzaju zdarzeń.</source>
            <extracomment>the filter &quot;%s&quot; selects no event kind.</extracomment>
            <translation>фильтр &quot;%s&quot; не выбирает ни одного типа событий.</translation>
        </message>
        <message id="kToolEventsNotRead">
            <source>nie można odczytać zdarzeń z %s.</source>
            <extracomment>cannot read the events from %s.</extracomment>
            <translation>не удается прочитать события из %s.</translation>
        </message>
        <message id="kToolAfterRange">
            <source>--after przyjmuje numer wiersza (auto_inc) od 0 w górę</source>
            <extracomment>--after takes a row number (auto_inc) from 0 up</extracomment>
            <translation>--after принимает номер строки (auto_inc) от 0 и выше</translation>
        </message>
        <message id="kToolWritingFailed">
            <source>zapis %s nie powiódł się.</source>
            <extracomment>writing %s failed.</extracomment>
            <translation>не удалось записать %s.</translation>
        </message>
        <message id="kToolEventsWritten">
            <source>Zapisano %d zdarzenie do %s|Zapisano %d zdarzenia do %s|Zapisano %d zdarzeń do %s</source>
            <extracomment>%d event written to %s|%d events written to %s</extracomment>
            <translation>Записано %d событие в %s|Записано %d события в %s|Записано %d событий в %s</translation>
        </message>
        <message id="kToolFiltersNotRead">
            <source>nie można odczytać zapisanych filtrów z %s.</source>
            <extracomment>cannot read the saved filters from %s.</extracomment>
            <translation>не удается прочитать сохраненные фильтры из %s.</translation>
        </message>
        <message id="kToolFilterAllKinds">
            <source>wszystkie rodzaje zdarzeń</source>
            <extracomment>all event kinds</extracomment>
            <translation>все типы событий</translation>
        </message>
        <message id="kToolFilterNoKind">
            <source>żaden rodzaj zdarzeń</source>
            <extracomment>no event kind</extracomment>
            <translation>ни один тип событий</translation>
        </message>
        <message id="kToolFilterAllBut">
            <source>wszystkie rodzaje zdarzeń oprócz: %s</source>
            <extracomment>all event kinds except: %s</extracomment>
            <translation>все типы событий, кроме: %s</translation>
        </message>
        <message id="kToolFilterAllModules">
            <source>wszystkie</source>
            <extracomment>all</extracomment>
            <translation>все</translation>
        </message>
        <message id="kToolFilterLine">
            <source>zdarzenia: %s; moduły: %s; użytkownicy: %s</source>
            <extracomment>events: %s; modules: %s; users: %s</extracomment>
            <translation>события: %s; модули: %s; пользователи: %s</translation>
        </message>
        <message id="kToolDecodeNotUnderstood">
            <source>nie rozumiem „%s” (rekord to 16 cyfr szesnastkowych; --now RRRR-MM-DD)</source>
            <extracomment>cannot understand &quot;%s&quot; (a record is 16 hexadecimal digits; --now YYYY-MM-DD)</extracomment>
            <translation>непонятно &quot;%s&quot; (запись - это 16 шестнадцатеричных цифр; --now ГГГГ-ММ-ДД)</translation>
        </message>
        <message id="kToolDecodeRecord">
            <source>rekord</source>
            <extracomment>record</extracomment>
            <translation>запись</translation>
        </message>
        <message id="kToolDecodeFields">
            <source>rodzaj %d (po złożeniu %d), kod roku %d, miesiąc %d, dzień %d, %s, użytkownik %d, szczegół %d (0x%s)</source>
            <extracomment>kind %d (combined %d), year code %d, month %d, day %d, %s, user %d, detail %d (0x%s)</extracomment>
            <translation>тип %d (после сборки %d), код года %d, месяц %d, день %d, %s, пользователь %d, деталь %d (0x%s)</translation>
        </message>
        <message id="kToolDecodeFieldsUser">
            <source>rodzaj %d (po złożeniu %d) z użytkownikiem, kod roku %d, miesiąc %d, dzień %d, %s, użytkownik %d, szczegół %d (0x%s)</source>
            <extracomment>kind %d (combined %d) with a user, year code %d, month %d, day %d, %s, user %d, detail %d (0x%s)</extracomment>
            <translation>тип %d (после сборки %d) с пользователем, код года %d, месяц %d, день %d, %s, пользователь %d, деталь %d (0x%s)</translation>
        </message>
        <message id="kToolDecodeTime">
            <source>czas</source>
            <extracomment>time</extracomment>
            <translation>время</translation>
        </message>
        <message id="kToolDecodeOldYear">
            <source>(dawne kodowanie roku)</source>
            <extracomment>(old year coding)</extracomment>
            <translation>(старое кодирование года)</translation>
        </message>
        <message id="kToolDecodeInvalidDate">
            <source>błędna data (zapisywana jako 0)</source>
            <extracomment>invalid date (stored as 0)</extracomment>
            <translation>неверная дата (записывается как 0)</translation>
        </message>
        <message id="kToolDecodeOrderKey">
            <source>klucz kolejności</source>
            <extracomment>order key</extracomment>
            <translation>ключ порядка</translation>
        </message>
        <message id="kToolDecodeOrderKeyValue">
            <source>%d (następny klucz modułu, gdy jest większy od jego ostatniego)</source>
            <extracomment>%d (the module's next key when greater than its last one)</extracomment>
            <translation>%d (следующий ключ модуля, если он больше его последнего)</translation>
        </message>
        <message id="kToolDecodeUser">
            <source>użytkownik</source>
            <extracomment>user</extracomment>
            <translation>пользователь</translation>
        </message>
        <message id="kToolDecodeDescription">
            <source>opis</source>
            <extracomment>description</extracomment>
            <translation>описание</translation>
        </message>
        <message id="kToolDecodeDetails">
            <source>szczegóły</source>
            <extracomment>details</extracomment>
            <translation>подробности</translation>
        </message>
        <message id="kToolDecodeNotStored">
            <source>nie zapisywany</source>
            <extracomment>not stored</extracomment>
            <translation>не сохраняется</translation>
        </message>
        <message id="kToolDecodeDropped">
            <source>program pomija rekordy tego rodzaju</source>
            <extracomment>the program drops records of this kind</extracomment>
            <translation>программа пропускает записи этого типа</translation>
        </message>
        <message id="kToolSecondsAbove0">
            <source>--seconds przyjmuje liczbę sekund większą od 0</source>
            <extracomment>--seconds takes a number of seconds above 0</extracomment>
            <translation>--seconds принимает число секунд больше 0</translation>
        </message>
        <message id="kToolToRead">
            <source>%d zdarzenie do odczytu|%d zdarzenia do odczytu|%d zdarzeń do odczytu</source>
            <extracomment>%d event to read|%d events to read</extracomment>
            <translation>%d событие для чтения|%d события для чтения|%d событий для чтения</translation>
        </message>
        <message id="kToolStored">
            <source>zapisano %d zdarzenie|zapisano %d zdarzenia|zapisano %d zdarzeń</source>
            <extracomment>%d event stored|%d events stored</extracomment>
            <translation>записано %d событие|записано %d события|записано %d событий</translation>
        </message>
        <message id="kToolOverwritten">
            <source>%d nieodczytane zdarzenie nadpisane w pamięci modułu|%d nieodczytane zdarzenia nadpisane w pamięci modułu|%d nieodczytanych zdarzeń nadpisanych w pamięci modułu</source>
            <extracomment>%d unread event overwritten in the module memory|%d unread events overwritten in the module memory</extracomment>
            <translation>%d непрочитанное событие перезаписано в памяти модуля|%d непрочитанных события перезаписаны в памяти модуля|%d непрочитанных событий перезаписано в памяти модуля</translation>
        </message>
        <message id="kToolEventStoreFailed">
            <source>baza zdarzeń %s nie może zapisać odczytanych zdarzeń: %s; zdarzenia nie zapisane pozostają w modułach do następnego pobrania.</source>
            <extracomment>the event database %s cannot store the events read: %s; the events not stored stay in the modules until the next download.</extracomment>
            <translation>база событий %s не может записать прочитанные события: %s; незаписанные события остаются в модулях до следующей загрузки.</translation>
        </message>
        <message id="kToolCentralOnly">
            <source>--central czyta tylko magazyn centralny: bez --config, --db i --filter</source>
            <extracomment>--central reads only the central store: without --config, --db and --filter</extracomment>
            <translation>--central читает только центральное хранилище: без --config, --db и --filter</translation>
        </message>
        <message id="kToolSiteNeedsCentral">
            <source>--site należy do --central</source>
            <extracomment>--site belongs to --central</extracomment>
            <translation>--site относится к --central</translation>
        </message>
        <message id="kToolColSite">
            <source>Obiekt</source>
            <extracomment>Site</extracomment>
            <translation>Объект</translation>
        </message>
        <message id="kToolSumAlarms">
            <source>wypisuje zgłoszone alarmy i stany modułów albo śledzi ich zmiany do Ctrl+C</source>
            <extracomment>prints the reported alarms and states of the modules or follows their changes until Ctrl+C</extracomment>
            <translation>выводит сообщенные тревоги и состояния модулей или отслеживает их изменения до Ctrl+C</translation>
        </message>
        <message id="kToolSumCentral">
            <source>init: tworzy schemat i role centralnego magazynu zdarzeń (jako rola właściciela; ponowne wywołanie niczego nie zmienia)</source>
            <extracomment>init: creates the schema and roles of the central event store (as the owner role; a repeated call changes nothing)</extracomment>
            <translation>init: создает схему и роли центрального хранилища событий (от роли владельца; повторный вызов ничего не меняет)</translation>
        </message>
        <message id="kToolReadToEnd">
            <source>odczytano do końca</source>
            <extracomment>read to the end</extracomment>
            <translation>прочитано до конца</translation>
        </message>
        <message id="kToolNotReadToEnd">
            <source>nie odczytano do końca (%s), zostało %d zdarzenie do odczytu|nie odczytano do końca (%s), zostały %d zdarzenia do odczytu|nie odczytano do końca (%s), zostało %d zdarzeń do odczytu</source>
            <extracomment>not read to the end (%s), %d event left to read|not read to the end (%s), %d events left to read</extracomment>
            <translation>не прочитано до конца (%s), осталось %d событие для чтения|не прочитано до конца (%s), осталось %d события для чтения|не прочитано до конца (%s), осталось %d событий для чтения</translation>
        </message>
        <message id="kToolDlNoAnswer">
            <source>moduł nie odpowiada</source>
            <extracomment>the module does not answer</extracomment>
            <translation>модуль не отвечает</translation>
        </message>
        <message id="kToolDlFirmwareTooOld">
            <source>za stare oprogramowanie modułu</source>
            <extracomment>module firmware too old</extracomment>
            <translation>слишком старая микропрограмма модуля</translation>
        </message>
        <message id="kToolDlNotRegistered">
            <source>moduł nie jest zarejestrowany w tym systemie</source>
            <extracomment>the module is not registered in this system</extracomment>
            <translation>модуль не зарегистрирован в этой системе</translation>
        </message>
        <message id="kToolDlNotStored">
            <source>odczytanych zdarzeń nie zapisano</source>
            <extracomment>the events read were not stored</extracomment>
            <translation>прочитанные события не записаны</translation>
        </message>
        <message id="kToolDlInterrupted">
            <source>przerwano</source>
            <extracomment>interrupted</extracomment>
            <translation>прервано</translation>
        </message>
        <message id="kToolDlTimeLimit">
            <source>minął czas</source>
            <extracomment>time is up</extracomment>
            <translation>время истекло</translation>
        </message>
        <message id="kToolDlPortClosed">
            <source>port się zamknął</source>
            <extracomment>the port closed</extracomment>
            <translation>порт закрылся</translation>
        </message>
        <message id="kToolDlNotRead">
            <source>nie odczytano</source>
            <extracomment>not read</extracomment>
            <translation>не прочитано</translation>
        </message>
        <message id="kToolIdRange">
            <source>--id przyjmuje identyfikator użytkownika 1..65534</source>
            <extracomment>--id takes a user identifier 1..65534</extracomment>
            <translation>--id принимает идентификатор пользователя 1..65534</translation>
        </message>
        <message id="kToolEncodingWords">
            <source>--encoding przyjmuje utf-8 albo cp1250</source>
            <extracomment>--encoding takes utf-8 or cp1250</extracomment>
            <translation>--encoding принимает utf-8 или cp1250</translation>
        </message>
        <message id="kToolRemoveNeedsId">
            <source>remove wymaga --id N</source>
            <extracomment>remove needs --id N</extracomment>
            <translation>remove требует --id N</translation>
        </message>
        <message id="kToolImportNeedsCsv">
            <source>import wymaga pliku CSV</source>
            <extracomment>import needs a CSV file</extracomment>
            <translation>import требует файл CSV</translation>
        </message>
        <message id="kToolUserLedger">
            <source>nr ewidencyjny %s</source>
            <extracomment>ledger no. %s</extracomment>
            <translation>учетный № %s</translation>
        </message>
        <message id="kToolUserCard">
            <source>karta %s</source>
            <extracomment>card %s</extracomment>
            <translation>карта %s</translation>
        </message>
        <message id="kToolUserCode">
            <source>kod: %s</source>
            <extracomment>code: %s</extracomment>
            <translation>код: %s</translation>
        </message>
        <message id="kToolUserGroup">
            <source>grupa %d</source>
            <extracomment>group %d</extracomment>
            <translation>группа %d</translation>
        </message>
        <message id="kToolUserModuleGivenId">
            <source>identyfikator nadany w module %d</source>
            <extracomment>identifier given in module %d</extracomment>
            <translation>идентификатор присвоен в модуле %d</translation>
        </message>
        <message id="kToolUserDeleted">
            <source>(usunięty, zostanie wycofany z modułów przy zapisie)</source>
            <extracomment>(deleted, will be withdrawn from the modules at the next write)</extracomment>
            <translation>(удален, будет отозван из модулей при записи)</translation>
        </message>
        <message id="kToolUserModuleLine">
            <source>moduł %d: %s, stan %s, slot %d, harmonogram %s, uprawnienia %s, limit %s</source>
            <extracomment>module %d: %s, state %s, slot %d, schedule %s, rights %s, limit %s</extracomment>
            <translation>модуль %d: %s, состояние %s, слот %d, расписание %s, права %s, лимит %s</translation>
        </message>
        <message id="kToolUserPresent">
            <source>obecny</source>
            <extracomment>present</extracomment>
            <translation>присутствует</translation>
        </message>
        <message id="kToolUserAbsent">
            <source>nieobecny</source>
            <extracomment>absent</extracomment>
            <translation>отсутствует</translation>
        </message>
        <message id="kToolUserMustChangeCode">
            <source>(musi zmienić kod)</source>
            <extracomment>(must change the code)</extracomment>
            <translation>(должен сменить код)</translation>
        </message>
        <message id="kToolCodeShown">
            <source>ustawiony w programie</source>
            <extracomment>set in the program</extracomment>
            <translation>установлен в программе</translation>
        </message>
        <message id="kToolCodeCollision">
            <source>taki sam jak u innego użytkownika</source>
            <extracomment>the same as another user's</extracomment>
            <translation>такой же, как у другого пользователя</translation>
        </message>
        <message id="kToolCodeFromModule">
            <source>nadany w module (program go nie zna)</source>
            <extracomment>given in the module (the program does not know it)</extracomment>
            <translation>присвоен в модуле (программа его не знает)</translation>
        </message>
        <message id="kToolCodeOther">
            <source>stan %d</source>
            <extracomment>state %d</extracomment>
            <translation>состояние %d</translation>
        </message>
        <message id="kToolScheduleAlways">
            <source>dostęp</source>
            <extracomment>access</extracomment>
            <translation>доступ</translation>
        </message>
        <message id="kToolScheduleNever">
            <source>brak dostępu</source>
            <extracomment>no access</extracomment>
            <translation>нет доступа</translation>
        </message>
        <message id="kToolScheduleWeekly">
            <source>tygodniowy %d</source>
            <extracomment>weekly %d</extracomment>
            <translation>недельное %d</translation>
        </message>
        <message id="kToolSchDailyHeader">
            <source>harmonogramy dzienne (%s):</source>
            <extracomment>daily schedules (%s):</extracomment>
            <translation>дневные расписания (%s):</translation>
        </message>
        <message id="kToolSchWeeklyHeader">
            <source>harmonogramy tygodniowe (%s):</source>
            <extracomment>weekly schedules (%s):</extracomment>
            <translation>недельные расписания (%s):</translation>
        </message>
        <message id="kToolSchExceptionsHeader">
            <source>wyjątki (w kolejności priorytetu):</source>
            <extracomment>exceptions (in order of priority):</extracomment>
            <translation>исключения (в порядке приоритета):</translation>
        </message>
        <message id="kToolSchEveryYear">
            <source>(co roku)</source>
            <extracomment>(every year)</extracomment>
            <translation>(каждый год)</translation>
        </message>
        <message id="kToolSchNoChange">
            <source>bez zmian</source>
            <extracomment>no change</extracomment>
            <translation>без изменений</translation>
        </message>
        <message id="kToolSchExcDailyHeader">
            <source>wyjątkowe harmonogramy dzienne:</source>
            <extracomment>exceptional daily schedules:</extracomment>
            <translation>дневные расписания исключений:</translation>
        </message>
        <message id="kToolSchGiveYes">
            <source>(podaj --yes, aby usunąć)</source>
            <extracomment>(give --yes to remove)</extracomment>
            <translation>(укажите --yes, чтобы удалить)</translation>
        </message>
        <message id="kToolSchWrongArgs">
            <source>złe argumenty operacji %s</source>
            <extracomment>wrong arguments of the operation %s</extracomment>
            <translation>неверные аргументы операции %s</translation>
        </message>
        <message id="kToolSchUnknownOp">
            <source>nieznana operacja „%s”</source>
            <extracomment>unknown operation &quot;%s&quot;</extracomment>
            <translation>неизвестная операция &quot;%s&quot;</translation>
        </message>
        <message id="kToolSchNoOp">
            <source>nie podano operacji</source>
            <extracomment>no operation given</extracomment>
            <translation>операция не указана</translation>
        </message>
        <message id="kToolSchDailyAdded">
            <source>dodano harmonogram dzienny %d</source>
            <extracomment>daily schedule %d added</extracomment>
            <translation>добавлено дневное расписание %d</translation>
        </message>
        <message id="kToolSchDailyRemoved">
            <source>usunięto harmonogram dzienny %d</source>
            <extracomment>daily schedule %d removed</extracomment>
            <translation>удалено дневное расписание %d</translation>
        </message>
        <message id="kToolSchDailyRenamed">
            <source>zmieniono nazwę harmonogramu dziennego %d</source>
            <extracomment>daily schedule %d renamed</extracomment>
            <translation>переименовано дневное расписание %d</translation>
        </message>
        <message id="kToolSchFrameAdded">
            <source>dodano ramkę %d harmonogramu dziennego %d</source>
            <extracomment>frame %d of daily schedule %d added</extracomment>
            <translation>добавлен интервал %d дневного расписания %d</translation>
        </message>
        <message id="kToolSchFrameSet">
            <source>ustawiono ramkę %d harmonogramu dziennego %d</source>
            <extracomment>frame %d of daily schedule %d set</extracomment>
            <translation>установлен интервал %d дневного расписания %d</translation>
        </message>
        <message id="kToolSchFrameRemoved">
            <source>usunięto ramkę %d harmonogramu dziennego %d</source>
            <extracomment>frame %d of daily schedule %d removed</extracomment>
            <translation>удален интервал %d дневного расписания %d</translation>
        </message>
        <message id="kToolSchWeeklyAdded">
            <source>dodano harmonogram tygodniowy %d</source>
            <extracomment>weekly schedule %d added</extracomment>
            <translation>добавлено недельное расписание %d</translation>
        </message>
        <message id="kToolSchWeeklyRemoved">
            <source>usunięto harmonogram tygodniowy %d</source>
            <extracomment>weekly schedule %d removed</extracomment>
            <translation>удалено недельное расписание %d</translation>
        </message>
        <message id="kToolSchWeeklyRenamed">
            <source>zmieniono nazwę harmonogramu tygodniowego %d</source>
            <extracomment>weekly schedule %d renamed</extracomment>
            <translation>переименовано недельное расписание %d</translation>
        </message>
        <message id="kToolSchWeeklySet">
            <source>ustawiono harmonogram tygodniowy %d</source>
            <extracomment>weekly schedule %d set</extracomment>
            <translation>установлено недельное расписание %d</translation>
        </message>
        <message id="kToolSchExceptionAdded">
            <source>dodano wyjątek %d</source>
            <extracomment>exception %d added</extracomment>
            <translation>добавлено исключение %d</translation>
        </message>
        <message id="kToolSchExceptionChanged">
            <source>zmieniono wyjątek %d</source>
            <extracomment>exception %d changed</extracomment>
            <translation>изменено исключение %d</translation>
        </message>
        <message id="kToolSchExceptionRemoved">
            <source>usunięto wyjątek %d</source>
            <extracomment>exception %d removed</extracomment>
            <translation>удалено исключение %d</translation>
        </message>
        <message id="kToolSchExceptionMoved">
            <source>przeniesiono wyjątek %d na pozycję %d</source>
            <extracomment>exception %d moved to position %d</extracomment>
            <translation>исключение %d перемещено на позицию %d</translation>
        </message>
        <message id="kToolSchExceptionValueSet">
            <source>ustawiono wartość harmonogramu tygodniowego %d w wyjątku %d</source>
            <extracomment>value of weekly schedule %d set in exception %d</extracomment>
            <translation>установлено значение недельного расписания %d в исключении %d</translation>
        </message>
        <message id="kToolSchExcDailyAdded">
            <source>dodano wyjątkowy harmonogram dzienny %d</source>
            <extracomment>exceptional daily schedule %d added</extracomment>
            <translation>добавлено дневное расписание исключения %d</translation>
        </message>
        <message id="kToolSchExcDailyRemoved">
            <source>usunięto wyjątkowy harmonogram dzienny %d</source>
            <extracomment>exceptional daily schedule %d removed</extracomment>
            <translation>удалено дневное расписание исключения %d</translation>
        </message>
        <message id="kToolSchExcDailyRenamed">
            <source>zmieniono nazwę wyjątkowego harmonogramu dziennego %d</source>
            <extracomment>exceptional daily schedule %d renamed</extracomment>
            <translation>переименовано дневное расписание исключения %d</translation>
        </message>
        <message id="kToolSchExcFrameAdded">
            <source>dodano ramkę %d wyjątkowego harmonogramu dziennego %d</source>
            <extracomment>frame %d of exceptional daily schedule %d added</extracomment>
            <translation>добавлен интервал %d дневного расписания исключения %d</translation>
        </message>
        <message id="kToolSchExcFrameSet">
            <source>ustawiono ramkę %d wyjątkowego harmonogramu dziennego %d</source>
            <extracomment>frame %d of exceptional daily schedule %d set</extracomment>
            <translation>установлен интервал %d дневного расписания исключения %d</translation>
        </message>
        <message id="kToolSchExcFrameRemoved">
            <source>usunięto ramkę %d wyjątkowego harmonogramu dziennego %d</source>
            <extracomment>frame %d of exceptional daily schedule %d removed</extracomment>
            <translation>удален интервал %d дневного расписания исключения %d</translation>
        </message>
        <message id="kToolSchUserAssigned">
            <source>przypisano harmonogram użytkownikowi %d</source>
            <extracomment>schedule assigned to user %d</extracomment>
            <translation>расписание назначено пользователю %d</translation>
        </message>
        <message id="kToolSchGroupAssigned">
            <source>przypisano harmonogram grupie %d</source>
            <extracomment>schedule assigned to group %d</extracomment>
            <translation>расписание назначено группе %d</translation>
        </message>
        <message id="kToolExpNobody">
            <source>nikt nie przejdzie</source>
            <extracomment>nobody passes</extracomment>
            <translation>никто не пройдет</translation>
        </message>
        <message id="kToolExpVerdict">
            <source>werdykt</source>
            <extracomment>verdict</extracomment>
            <translation>вердикт</translation>
        </message>
        <message id="kToolRuleModule">
            <source>moduł</source>
            <extracomment>module</extracomment>
            <translation>модуль</translation>
        </message>
        <message id="kToolRuleUser">
            <source>użytkownik</source>
            <extracomment>user</extracomment>
            <translation>пользователь</translation>
        </message>
        <message id="kToolRuleDoor">
            <source>przejście</source>
            <extracomment>passage</extracomment>
            <translation>проход</translation>
        </message>
        <message id="kToolRuleRecord">
            <source>rekord</source>
            <extracomment>record</extracomment>
            <translation>запись</translation>
        </message>
        <message id="kToolRuleState">
            <source>stan</source>
            <extracomment>state</extracomment>
            <translation>состояние</translation>
        </message>
        <message id="kToolRuleGroup">
            <source>grupa</source>
            <extracomment>group</extracomment>
            <translation>группа</translation>
        </message>
        <message id="kToolRuleLimit">
            <source>limit</source>
            <extracomment>limit</extracomment>
            <translation>лимит</translation>
        </message>
        <message id="kToolRuleWeekly">
            <source>harmonogram tygodniowy</source>
            <extracomment>weekly schedule</extracomment>
            <translation>недельное расписание</translation>
        </message>
        <message id="kToolRuleException">
            <source>wyjątek</source>
            <extracomment>exception</extracomment>
            <translation>исключение</translation>
        </message>
        <message id="kToolRuleDay">
            <source>dzień</source>
            <extracomment>day</extracomment>
            <translation>день</translation>
        </message>
        <message id="kToolRuleFrame">
            <source>ramka</source>
            <extracomment>frame</extracomment>
            <translation>интервал</translation>
        </message>
        <message id="kToolReportOneFormat">
            <source>podaj jedną z opcji --pdf, --csv, --slk i --xlsx.</source>
            <extracomment>give one of the options --pdf, --csv, --slk and --xlsx.</extracomment>
            <translation>укажите одну из опций --pdf, --csv, --slk и --xlsx.</translation>
        </message>
        <message id="kToolReportCannotWrite">
            <source>nie można zapisać %s (%s).</source>
            <extracomment>cannot write %s (%s).</extracomment>
            <translation>не удается записать %s (%s).</translation>
        </message>
        <message id="kToolReportNothing">
            <source>brak zdarzeń do raportu: nie zapisano pliku</source>
            <extracomment>no events for the report: no file written</extracomment>
            <translation>нет событий для отчёта: файл не записан</translation>
        </message>
        <message id="kToolReportRows">
            <source>%d zdarzenie|%d zdarzenia|%d zdarzeń</source>
            <extracomment>%d event|%d events</extracomment>
            <translation>%d событие|%d события|%d событий</translation>
        </message>
        <message id="kToolReportPages">
            <source>na %d stronie|na %d stronach|na %d stronach</source>
            <extracomment>on %d page|on %d pages</extracomment>
            <translation>на %d странице|на %d страницах|на %d страницах</translation>
        </message>
        <message id="kToolArchiveNeedsConfig">
            <source>podaj --config F.kkd (archiwizacja działa według jej ustawień).</source>
            <extracomment>give --config F.kkd (the archive follows its settings).</extracomment>
            <translation>укажите --config F.kkd (архивирование работает по ее настройкам).</translation>
        </message>
        <message id="kToolArchiveBusy">
            <source>zdarzenia z %s archiwizuje teraz %s.</source>
            <extracomment>the events of %s are being archived by %s now.</extracomment>
            <translation>события из %s сейчас архивирует %s.</translation>
        </message>
        <message id="kToolAnotherProgram">
            <source>inny program</source>
            <extracomment>another program</extracomment>
            <translation>другая программа</translation>
        </message>
        <message id="kToolProgramProcess">
            <source>%s (proces %d)</source>
            <extracomment>%s (process %d)</extracomment>
            <translation>%s (процесс %d)</translation>
        </message>
        <message id="kToolArchiveFailed">
            <source>archiwizacja do %s nie powiodła się (%s); nie pozostawiono pliku, a następna archiwizacja zacznie od tego samego zdarzenia.</source>
            <extracomment>archiving to %s failed (%s); no file was left, and the next archive starts from the same event.</extracomment>
            <translation>архивирование в %s не удалось (%s); файл не оставлен, и следующее архивирование начнется с того же события.</translation>
        </message>
        <message id="kToolArchiveNothing">
            <source>brak nowych zdarzeń: nie zapisano pliku</source>
            <extracomment>no new events: no file written</extracomment>
            <translation>нет новых событий: файл не записан</translation>
        </message>
        <message id="kToolArchiveRows">
            <source>zarchiwizowano %d zdarzenie|zarchiwizowano %d zdarzenia|zarchiwizowano %d zdarzeń</source>
            <extracomment>%d event archived|%d events archived</extracomment>
            <translation>заархивировано %d событие|заархивировано %d события|заархивировано %d событий</translation>
        </message>
        <message id="kToolSaveReadOnly">
            <source>Nie można zapisać %s: plik jest tylko do odczytu, więc pozostawiono go bez zmian.</source>
            <extracomment>Cannot save %s: the file is read-only, so it was left unchanged.</extracomment>
            <translation>Не удается записать %s: файл только для чтения, поэтому он оставлен без изменений.</translation>
        </message>
        <message id="kToolNoBackup">
            <source>uwaga: nie udało się zrobić kopii zapasowej %s w %s (%s).</source>
            <extracomment>note: could not make a backup of %s in %s (%s).</extracomment>
            <translation>внимание: не удалось сделать резервную копию %s в %s (%s).</translation>
        </message>
        <message id="kToolEventDbLocked">
            <source>baza zdarzeń %s jest zablokowana przez %s.</source>
            <extracomment>the event database %s is locked by %s.</extracomment>
            <translation>база событий %s заблокирована %s.</translation>
        </message>
        <message id="kToolOutputIsReadInput">
            <source>Nie można zapisać %s: to plik, który to polecenie czyta, więc pozostawiono go bez zmian.</source>
            <extracomment>Cannot save %s: it is the file this command reads, so it was left unchanged.</extracomment>
            <translation>Не удается записать %s: это файл, который читает эта команда, поэтому он оставлен без изменений.</translation>
        </message>
        <message id="kToolOutputLoop">
            <source>Nie można zapisać %s: nie da się dojść do pliku (pętla dowiązań symbolicznych).</source>
            <extracomment>Cannot save %s: the file cannot be reached (a loop of symbolic links).</extracomment>
            <translation>Не удается записать %s: до файла невозможно добраться (петля символических ссылок).</translation>
        </message>
        <message id="kToolStNoModuleAnswered">
            <source>żaden moduł nie odpowiedział</source>
            <extracomment>no module answered</extracomment>
            <translation>ни один модуль не ответил</translation>
        </message>
        <message id="kToolCentralPassword">
            <source>tekst połączenia zawiera hasło; trzymaj je w ~/.pgpass albo użyj certyfikatu klienta.</source>
            <extracomment>the connection text holds a password; keep it in ~/.pgpass or use a client certificate.</extracomment>
            <translation>строка подключения содержит пароль; храните его в ~/.pgpass или используйте сертификат клиента.</translation>
        </message>
        <message id="kToolCentralNoConnect">
            <source>nie można połączyć się z magazynem centralnym: %s</source>
            <extracomment>cannot connect to the central store: %s</extracomment>
            <translation>не удается подключиться к центральному хранилищу: %s</translation>
        </message>
        <message id="kToolCentralNeeded">
            <source>podaj magazyn centralny: --central C.</source>
            <extracomment>give the central store with --central C.</extracomment>
            <translation>укажите центральное хранилище: --central C.</translation>
        </message>
        <message id="kToolCentralCreated">
            <source>utworzono magazyn centralny w wersji %s z rolami vorta_site i vorta_report</source>
            <extracomment>the central store created, version %s, with the roles vorta_site and vorta_report</extracomment>
            <translation>создано центральное хранилище версии %s с ролями vorta_site и vorta_report</translation>
        </message>
        <message id="kToolCentralPresent">
            <source>magazyn centralny w wersji %s już istnieje (role vorta_site i vorta_report)</source>
            <extracomment>the central store of version %s is present already (roles vorta_site and vorta_report)</extracomment>
            <translation>центральное хранилище версии %s уже существует (роли vorta_site и vorta_report)</translation>
        </message>
        <message id="kToolCentralOtherVersion">
            <source>magazyn centralny ma wersję %s, a ten program tworzy wersję %s; niczego nie zmieniono.</source>
            <extracomment>the central store holds version %s and this program creates version %s; nothing was changed.</extracomment>
            <translation>центральное хранилище имеет версию %s, а эта программа создает версию %s; ничего не изменено.</translation>
        </message>
        <message id="kToolPushBatchRange">
            <source>--batch przyjmuje liczbę wierszy 1..100000</source>
            <extracomment>--batch takes a number of rows 1..100000</extracomment>
            <translation>--batch принимает число строк 1..100000</translation>
        </message>
        <message id="kToolPushRetryRange">
            <source>--retry-for przyjmuje liczbę sekund 0..604800</source>
            <extracomment>--retry-for takes a number of seconds 0..604800</extracomment>
            <translation>--retry-for принимает число секунд 0..604800</translation>
        </message>
        <message id="kToolPushLine">
            <source>obiekt %s, źródło %s: wysłane: %d, wstawione: %d, powtórzone: %d, naprawione: %d, znacznik: %d z najnowszego %d</source>
            <extracomment>site %s, source %s: sent: %d, inserted: %d, repeated: %d, repaired: %d, mark: %d of the newest %d</extracomment>
            <translation>объект %s, источник %s: отправлено: %d, вставлено: %d, повторов: %d, исправлено: %d, метка: %d из последней %d</translation>
        </message>
        <message id="kToolPushDiverged">
            <source>%s; wyślij ją jako nowe źródło z --new-source (jej zdarzenia programu zostaną wysłane ponownie).</source>
            <extracomment>%s; push it as a new source with --new-source (its program events will be sent again).</extracomment>
            <translation>%s; отправьте ее как новый источник с --new-source (ее события программы будут отправлены повторно).</translation>
        </message>
        <message id="kToolPushInterrupted">
            <source>przerwano; wysyłaną partię wycofano.</source>
            <extracomment>interrupted; the batch in progress was rolled back.</extracomment>
            <translation>прервано; отправляемая партия отменена.</translation>
        </message>
        <message id="kToolPushLocalFailed">
            <source>nie można odczytać ani zapisać bazy zdarzeń %s.</source>
            <extracomment>the event database %s cannot be read or written.</extracomment>
            <translation>не удается прочитать или записать базу событий %s.</translation>
        </message>
        <message id="kToolAlarmsSecondsRange">
            <source>--seconds przyjmuje 0..86400</source>
            <extracomment>--seconds takes 0..86400</extracomment>
            <translation>--seconds принимает 0..86400</translation>
        </message>
        <message id="kToolAlarmsPortLost">
            <source>port %s zniknął w trakcie działania</source>
            <extracomment>the port %s was lost during the run</extracomment>
            <translation>порт %s исчез во время работы</translation>
        </message>
        <message id="kToolAlarmsModule">
            <source>moduł %d %s</source>
            <extracomment>module %d %s</extracomment>
            <translation>модуль %d %s</translation>
        </message>
        <message id="kToolAlarmsEntry">
            <source>wiersz %d %s: stan %d, %s, %s</source>
            <extracomment>row %d %s: state %d, %s, %s</extracomment>
            <translation>строка %d %s: состояние %d, %s, %s</translation>
        </message>
        <message id="kToolAlarmsActive">
            <source>aktywny</source>
            <extracomment>active</extracomment>
            <translation>активен</translation>
        </message>
        <message id="kToolAlarmsInactive">
            <source>nieaktywny</source>
            <extracomment>inactive</extracomment>
            <translation>неактивен</translation>
        </message>
        <message id="kToolAlarmsKindState">
            <source>stan</source>
            <extracomment>state</extracomment>
            <translation>состояние</translation>
        </message>
        <message id="kToolAlarmsKindAlarm">
            <source>alarm</source>
            <extracomment>alarm</extracomment>
            <translation>тревога</translation>
        </message>
        <message id="kToolAlarmsKindNone">
            <source>brak</source>
            <extracomment>none</extracomment>
            <translation>нет</translation>
        </message>
        <message id="kToolAlarmsSounds">
            <source>z dźwiękiem</source>
            <extracomment>with sound</extracomment>
            <translation>со звуком</translation>
        </message>
        <message id="kToolOnOffWords">
            <source>%s przyjmuje on albo off</source>
            <extracomment>%s takes on or off</extracomment>
            <translation>%s принимает on или off</translation>
        </message>
        <message id="kToolNotWritten">
            <source>nie zapisano</source>
            <extracomment>not written</extracomment>
            <translation>не записано</translation>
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
            <translation>использование: vorta-sim [опции]
  --module SPEC       модуль: ADDR[,serial=8HEX][,fw=vM.mm][,date=YYYYMMDD][,model=C2|C2W|C2-P|C2W-P]
                      [,sysid=ID][,factory][,badcomp][,events=N][,evseed=N][,edit]   (можно повторять; по умолчанию: 1)
  --modules FILE      одна SPEC в строке (# начинает комментарий)
  --pace              не быстрее последовательной линии (3840 байт/с при 38400 бод)
  --baud N            скорость для --pace (по умолчанию 38400)
  --drop P --corrupt P --noise N --fragment --delay MS --seed N   ошибки в ответах
                      (P 0..100 процентов, N 0..64 байт, MS 0..60000, seed 0..4294967295)
  --control PATH      управляющий сокет (по умолчанию в $XDG_RUNTIME_DIR или /tmp: vorta-sim-PID.sock)
  --no-alias          без ссылки COMn в папке портов
  --send PATH LINE    отправляет одну управляющую строку работающему симулятору и выводит ответ
управляющие строки, в частности: list, card A R HEX10, pass A R HEX10, poke A PAGE RECORD HEX16,
  user A I [clear | id=N card=HEX10 [ibutton] code=DIGITS schedule=N rights=0xHH name=TEXT]
  (изменение на клавиатуре модуля), converter reader on|off, userops A [clear] (полученные операции
  с пользователями: операция:идентификатор) (см. docs/PROTOCOL.md)</translation>
        </message>
        <message id="kSimCannotRead">
            <source>nie można odczytać %s</source>
            <extracomment>cannot read %s</extracomment>
            <translation>не удается прочитать %s</translation>
        </message>
        <message id="kSimBaudRange">
            <source>--baud przyjmuje prędkość 50..4000000</source>
            <extracomment>--baud takes a speed 50..4000000</extracomment>
            <translation>--baud принимает скорость 50..4000000</translation>
        </message>
        <message id="kSimNeedsValue">
            <source>%s wymaga wartości</source>
            <extracomment>%s needs a value</extracomment>
            <translation>%s требует значения</translation>
        </message>
        <message id="kSimBadArgument">
            <source>nieznana albo niepełna opcja „%s”</source>
            <extracomment>unknown or incomplete option &quot;%s&quot;</extracomment>
            <translation>неизвестная или неполная опция &quot;%s&quot;</translation>
        </message>
        <message id="kSimModuleTwice">
            <source>moduł %d podano dwa razy</source>
            <extracomment>module %d is given twice</extracomment>
            <translation>модуль %d указан дважды</translation>
        </message>
        <message id="kSimFragmentWords">
            <source>fragment przyjmuje on albo off, a nie „%s”</source>
            <extracomment>fragment takes on or off, not &quot;%s&quot;</extracomment>
            <translation>fragment принимает on или off, а не &quot;%s&quot;</translation>
        </message>
        <message id="kSimFaultRange">
            <source>%s przyjmuje %s 0..%s, a nie „%s”</source>
            <extracomment>%s takes %s 0..%s, not &quot;%s&quot;</extracomment>
            <translation>%s принимает %s 0..%s, а не &quot;%s&quot;</translation>
        </message>
        <message id="kSimNoFault">
            <source>nie ma błędu „%s” (drop, corrupt, noise, fragment, delay, seed)</source>
            <extracomment>no fault &quot;%s&quot; (drop, corrupt, noise, fragment, delay, seed)</extracomment>
            <translation>нет ошибки &quot;%s&quot; (drop, corrupt, noise, fragment, delay, seed)</translation>
        </message>
        <message id="kSimPercentage">
            <source>procent</source>
            <extracomment>a percentage</extracomment>
            <translation>процент</translation>
        </message>
        <message id="kSimByteCount">
            <source>liczbę bajtów</source>
            <extracomment>a byte count</extracomment>
            <translation>число байтов</translation>
        </message>
        <message id="kSimMilliseconds">
            <source>milisekundy</source>
            <extracomment>milliseconds</extracomment>
            <translation>миллисекунды</translation>
        </message>
        <message id="kSimNumber">
            <source>liczbę</source>
            <extracomment>a number</extracomment>
            <translation>число</translation>
        </message>
        <message id="kSimNoPty">
            <source>nie można otworzyć pseudoterminala</source>
            <extracomment>cannot open a pseudo-terminal</extracomment>
            <translation>не удается открыть псевдотерминал</translation>
        </message>
        <message id="kSimPtyName">
            <source>nie można ustalić nazwy pseudoterminala</source>
            <extracomment>cannot name the pseudo-terminal</extracomment>
            <translation>не удается определить имя псевдотерминала</translation>
        </message>
        <message id="kSimCannotOpen">
            <source>nie można otworzyć %s</source>
            <extracomment>cannot open %s</extracomment>
            <translation>не удается открыть %s</translation>
        </message>
        <message id="kSimNoPipe">
            <source>nie można utworzyć potoku</source>
            <extracomment>cannot create a pipe</extracomment>
            <translation>не удается создать канал</translation>
        </message>
        <message id="kSimSocketPathLong">
            <source>ścieżka gniazda sterującego jest za długa</source>
            <extracomment>the control socket path is too long</extracomment>
            <translation>путь управляющего сокета слишком длинный</translation>
        </message>
        <message id="kSimCannotListen">
            <source>nie można nasłuchiwać na %s</source>
            <extracomment>cannot listen on %s</extracomment>
            <translation>не удается слушать на %s</translation>
        </message>
        <message id="kSimBadAddress">
            <source>zły adres modułu „%s” (1..255)</source>
            <extracomment>bad module address &quot;%s&quot; (1..255)</extracomment>
            <translation>неверный адрес модуля &quot;%s&quot; (1..255)</translation>
        </message>
        <message id="kSimBadEventCount">
            <source>zła liczba zdarzeń „%s”</source>
            <extracomment>bad event count &quot;%s&quot;</extracomment>
            <translation>неверное число событий &quot;%s&quot;</translation>
        </message>
        <message id="kSimBadModuleOption">
            <source>zła opcja modułu „%s”</source>
            <extracomment>bad module option &quot;%s&quot;</extracomment>
            <translation>неверная опция модуля &quot;%s&quot;</translation>
        </message>
    </context>
</TS>
