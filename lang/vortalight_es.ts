<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pl">
    <context>
        <name>module</name>
        <message id="langSKROT">
            <source>PL</source>
            <translation>Es</translation>
        </message>
        <message id="langNAZWA">
            <source>Polski (Polish)</source>
            <translation>Spanish</translation>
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
            <translation>¡El programa &quot;%s&quot; ya está en ejecución!</translation>
        </message>
        <message id="kMenuFile">
            <source>Plik</source>
            <extracomment>File</extracomment>
            <translation>Archivo</translation>
        </message>
        <message id="kNew">
            <source>Nowy</source>
            <extracomment>New</extracomment>
            <translation>Nuevo</translation>
        </message>
        <message id="kOpen">
            <source>Otwórz</source>
            <extracomment>Open</extracomment>
            <translation>Abrir</translation>
        </message>
        <message id="kSave">
            <source>Zapisz</source>
            <extracomment>Save</extracomment>
            <translation>Guardar</translation>
        </message>
        <message id="kSaveAs">
            <source>Zapisz jako...</source>
            <extracomment>Save as...</extracomment>
            <translation>Guardar como...</translation>
        </message>
        <message id="kProgramAccess">
            <source>Dostęp do programu</source>
            <extracomment>Program access</extracomment>
            <translation>Acceso al programa</translation>
        </message>
        <message id="kChangePassword">
            <source>Zmiana hasła</source>
            <extracomment>Change password</extracomment>
            <translation>Cambiar contraseña</translation>
        </message>
        <message id="kProgramUsers">
            <source>Użytkownicy programu</source>
            <extracomment>Program users</extracomment>
            <translation>Usuarios del programa</translation>
        </message>
        <message id="kDataKey">
            <source>Klucz kodowania danych</source>
            <extracomment>Data encoding key</extracomment>
            <translation>Clave de cifrado de datos</translation>
        </message>
        <message id="kClose">
            <source>Zamknij</source>
            <extracomment>Close</extracomment>
            <translation>Cerrar</translation>
        </message>
        <message id="kExit">
            <source>Wyjście</source>
            <extracomment>Exit</extracomment>
            <translation>Salir</translation>
        </message>
        <message id="kMenuModules">
            <source>Moduły</source>
            <extracomment>Modules</extracomment>
            <translation>Módulos</translation>
        </message>
        <message id="kModulesList">
            <source>Lista modułów</source>
            <extracomment>Modules list</extracomment>
            <translation>Lista de módulos</translation>
        </message>
        <message id="kMenuUsers">
            <source>Użytkownicy</source>
            <extracomment>Users</extracomment>
            <translation>Usuarios</translation>
        </message>
        <message id="kUsersList">
            <source>Lista użytkowników</source>
            <extracomment>Users list</extracomment>
            <translation>Lista de usuarios</translation>
        </message>
        <message id="kMenuEvents">
            <source>Zdarzenia</source>
            <extracomment>Events</extracomment>
            <translation>Eventos</translation>
        </message>
        <message id="kEventsList">
            <source>Lista zdarzeń</source>
            <extracomment>Events list</extracomment>
            <translation>Lista de eventos</translation>
        </message>
        <message id="kMenuSettings">
            <source>Ustawienia</source>
            <extracomment>Settings</extracomment>
            <translation>Configuración</translation>
        </message>
        <message id="kSystemSettings">
            <source>Ustawienia systemu</source>
            <extracomment>System settings</extracomment>
            <translation>Configuración del sistema</translation>
        </message>
        <message id="kSchedules">
            <source>Harmonogramy</source>
            <extracomment>Schedules</extracomment>
            <translation>Horarios</translation>
        </message>
        <message id="kReadAll">
            <source>Odczyt</source>
            <extracomment>Read</extracomment>
            <translation>Lectura</translation>
        </message>
        <message id="kWriteAll">
            <source>Zapis</source>
            <extracomment>Save</extracomment>
            <translation>Escritura</translation>
        </message>
        <message id="kMenuOther">
            <source>Inne</source>
            <extracomment>Other</extracomment>
            <translation>Otros</translation>
        </message>
        <message id="kSetTimeAll">
            <source>Ustawić czas we wszystkich modułach</source>
            <extracomment>Set time in all modules</extracomment>
            <translation>Ajustar la hora en todos los módulos</translation>
        </message>
        <message id="kSitePlans">
            <source>Mapy</source>
            <extracomment>Site plans</extracomment>
            <translation>Planos</translation>
        </message>
        <message id="kPresenceReport">
            <source>Raport obecności</source>
            <extracomment>Presence report</extracomment>
            <translation>Informe de presencia</translation>
        </message>
        <message id="kPresenceControl">
            <source>Kontrola obecności</source>
            <extracomment>Presence control</extracomment>
            <translation>Control de presencia</translation>
        </message>
        <message id="kMenuHelp">
            <source>Pomoc</source>
            <extracomment>Help</extracomment>
            <translation>Ayuda</translation>
        </message>
        <message id="kHelp">
            <source>Pomoc</source>
            <extracomment>Help</extracomment>
            <translation>Ayuda</translation>
        </message>
        <message id="kAbout">
            <source>O programie</source>
            <extracomment>About...</extracomment>
            <translation>Acerca de</translation>
        </message>
        <message id="kLicence">
            <source>Licencja...</source>
            <extracomment>License...</extracomment>
            <translation>Licencia...</translation>
        </message>
        <message id="kLicenceTitle">
            <source>Licencja</source>
            <extracomment>Licence</extracomment>
            <translation>Licencia</translation>
        </message>
        <message id="kDocumentMissing">
            <source>Nie można otworzyć pliku %s. Dokumenty programu są instalowane razem z nim.</source>
            <extracomment>Cannot open the file %s. The program's documents are installed together with it.</extracomment>
            <translation>No se puede abrir el archivo %s. Los documentos del programa se instalan junto con él.</translation>
        </message>
        <message id="kNotAvailableYet">
            <source>Ta funkcja nie jest jeszcze dostępna w tej wersji programu.</source>
            <extracomment>This function is not available yet in this version of the program.</extracomment>
            <translation>Esta función aún no está disponible en esta versión del programa.</translation>
        </message>
        <message id="kShowIdentifier">
            <source>Pokaż</source>
            <extracomment>Show</extracomment>
            <translation>Mostrar</translation>
        </message>
        <message id="kHintSave">
            <source>Zapis danych do pliku konfiguracyjnego</source>
            <extracomment>Save data to configuration file</extracomment>
            <translation>Guardar datos en el archivo de configuración</translation>
        </message>
        <message id="kHintModules">
            <source>Struktura konfiguracji</source>
            <extracomment>Configuration structure</extracomment>
            <translation>Estructura de la configuración</translation>
        </message>
        <message id="kHintUsers">
            <source>Lista użytkowników i grupy</source>
            <extracomment>Groups and user lists</extracomment>
            <translation>Lista de usuarios y grupos</translation>
        </message>
        <message id="kHintEvents">
            <source>Lista zdarzeń</source>
            <extracomment>Events list</extracomment>
            <translation>Lista de eventos</translation>
        </message>
        <message id="kHintPort">
            <source>Włączenie/wyłączenie portu RS</source>
            <extracomment>Enable/disable RS port</extracomment>
            <translation>Activar/desactivar el puerto RS</translation>
        </message>
        <message id="kHintStatusPath">
            <source>Położenie pliku konfiguracyjengo</source>
            <extracomment>Location of configuration file</extracomment>
            <translation>Ubicación del archivo de configuración</translation>
        </message>
        <message id="kHintRx">
            <source>Sygnalizacja poprawnej komunikacji z urządzeniem</source>
            <extracomment>Indication of proper communication with device</extracomment>
            <translation>Indicación de comunicación correcta con el dispositivo</translation>
        </message>
        <message id="kHintSchedules">
            <source>Harmonogramy dostępu użytkowników</source>
            <extracomment>Users access schedules</extracomment>
            <translation>Horarios de acceso de los usuarios</translation>
        </message>
        <message id="kHintWriteAll">
            <source>Zapis wszystkich danych</source>
            <extracomment>All data saving</extracomment>
            <translation>Escritura de todos los datos</translation>
        </message>
        <message id="kHintReadAll">
            <source>Odczyt wszystkich danych</source>
            <extracomment>All data readout</extracomment>
            <translation>Lectura de todos los datos</translation>
        </message>
        <message id="kAskReadAll">
            <source>Czy odczytać dane ze wszystkich modułów?</source>
            <extracomment>Read data from all of the modules?</extracomment>
            <translation>¿Leer los datos de todos los módulos?</translation>
        </message>
        <message id="kAskNotSynchronised">
            <source>Dane systemu nie są synchronizowane!Zapis z włączoną funkcją &quot;Zapisz tylko zmiany&quot; jest niemożliwyCzy zapisać wszystkie dane do modułu?</source>
            <extracomment>The system data are not synchronised!
Saving with &quot;Save only changes&quot; switched on is impossible
Write all data to the module?</extracomment>
            <translation>¡Los datos del sistema no están sincronizados!
No es posible guardar con la función &quot;Guardar solo cambios&quot; activada
¿Escribir todos los datos en el módulo?</translation>
        </message>
        <message id="kAskWriteAll">
            <source>Czy zapisać dane do wszystkich modułów?</source>
            <extracomment>Save data to all modules?</extracomment>
            <translation>¿Guardar los datos en todos los módulos?</translation>
        </message>
        <message id="kSetTimeTitle">
            <source>Polecenie ustawienia nowego czasu</source>
            <extracomment>New time command</extracomment>
            <translation>Orden de ajuste de la hora</translation>
        </message>
        <message id="kAboutText">
            <source> Konfigurator modułów kontrolera przejścia</source>
            <extracomment> Access controller module configurator</extracomment>
            <translation> Configurador de módulos del controlador de paso</translation>
        </message>
        <message id="kVersionLabel">
            <source>Wersja </source>
            <extracomment>Version </extracomment>
            <translation>Versión </translation>
        </message>
        <message id="kUnsupportedFirmware">
            <source>Ten program nie obsługuje tych modułów.Musisz zainstalować nowszą wersję!</source>
            <extracomment>This program does not support these modules.
You must install a newer version!</extracomment>
            <translation>Este programa no admite estos módulos.
¡Debe instalar una versión más reciente!</translation>
        </message>
        <message id="kOldFirmware">
            <source>Zaktualizuj oprogramowanie modułów do wersji %s lub nowszej!</source>
            <extracomment>Update controllers firmware version to %s or newer!</extracomment>
            <translation>¡Actualice el firmware de los módulos a la versión %s o posterior!</translation>
        </message>
        <message id="kFileFilter">
            <source>Plik konfiguracyjny (*.kkd)</source>
            <extracomment>Configuration file (*.kkd)</extracomment>
            <translation>Archivo de configuración (*.kkd)</translation>
        </message>
        <message id="kSaveFilter">
            <source>Zapis pliku konfiguracyjnego (*.kkd)</source>
            <extracomment>Save configuration file (*.kkd)</extracomment>
            <translation>Guardar archivo de configuración (*.kkd)</translation>
        </message>
        <message id="kSaveAsTitle">
            <source>Zapis nowego pliku konfiguracyjnego</source>
            <extracomment>Save new configuration file</extracomment>
            <translation>Guardar nuevo archivo de configuración</translation>
        </message>
        <message id="kFileVersion">
            <source>Program nie obsługuje tej wersji plików!</source>
            <extracomment>File version incompatible with softwere version!</extracomment>
            <translation>¡El programa no admite esta versión de archivo!</translation>
        </message>
        <message id="kFileInvalid">
            <source>Niepoprawny plik konfiguracyjny %s</source>
            <extracomment>Incorrect configuration file %s</extracomment>
            <translation>Archivo de configuración incorrecto %s</translation>
        </message>
        <message id="kAskOverwrite">
            <source>Ten plik (%s) już istnieje.Czy nadpisać ten plik?</source>
            <extracomment>This file (%s) already exists.
Overwrite this file?</extracomment>
            <translation>El archivo (%s) ya existe.
¿Sobrescribir el archivo?</translation>
        </message>
        <message id="kAskSaveChanges">
            <source>Dane do pliku konfiguracyjnego nie zostały zapisaneCzy zapisać dane do pliku?</source>
            <extracomment>The data have not been saved to the configuration file
Save the data to the file?</extracomment>
            <translation>Los datos no se han guardado en el archivo de configuración
¿Guardar los datos en el archivo?</translation>
        </message>
        <message id="kAskQuit">
            <source>Czy zakończyć działanie programu?</source>
            <extracomment>Are you sure to quit the program ?</extracomment>
            <translation>¿Salir del programa?</translation>
        </message>
        <message id="kAskQuitNotUploaded">
            <source>Dane nie zostały zapisane do modułów.Czy zakończyć działanie programu?</source>
            <extracomment>The data have not been written to the modules.
Exit the program?</extracomment>
            <translation>Los datos no se han escrito en los módulos.
¿Salir del programa?</translation>
        </message>
        <message id="kCancel">
            <source>Anuluj</source>
            <extracomment>Cancel</extracomment>
            <translation>Cancelar</translation>
        </message>
        <message id="kLogin">
            <source>Login</source>
            <extracomment>Login</extracomment>
            <translation>Usuario</translation>
        </message>
        <message id="kPassword">
            <source>Hasło</source>
            <extracomment>Password</extracomment>
            <translation>Contraseña</translation>
        </message>
        <message id="kProgramPassword">
            <source>Hasło programu</source>
            <extracomment>Program password</extracomment>
            <translation>Contraseña del programa</translation>
        </message>
        <message id="kEnterProgramPassword">
            <source>Wprowadź hasło programu</source>
            <extracomment>Enter program password</extracomment>
            <translation>Introduzca la contraseña del programa</translation>
        </message>
        <message id="kFileKeyTitle">
            <source>Ten plik posiada inny klucz kodowania danych</source>
            <extracomment>This file has different data encoding key</extracomment>
            <translation>Este archivo tiene otra clave de cifrado de datos</translation>
        </message>
        <message id="kCode">
            <source>Kod</source>
            <extracomment>Code</extracomment>
            <translation>Código</translation>
        </message>
        <message id="kUserPasswordChange">
            <source>Zmiana hasła użytkownika</source>
            <extracomment>User password change</extracomment>
            <translation>Cambio de contraseña del usuario</translation>
        </message>
        <message id="kNewPassword">
            <source>Nowe hasło</source>
            <extracomment>New password</extracomment>
            <translation>Nueva contraseña</translation>
        </message>
        <message id="kRepeatPassword">
            <source>Powtórz hasło</source>
            <extracomment>Repeat password</extracomment>
            <translation>Repetir contraseña</translation>
        </message>
        <message id="kKeyChange">
            <source>Zmiana klucza kodowania danych</source>
            <extracomment>Data encoding key change</extracomment>
            <translation>Cambio de la clave de cifrado de datos</translation>
        </message>
        <message id="kIncorrectPassword">
            <source>Niepoprawne hasło programu</source>
            <extracomment>Incorrect program password</extracomment>
            <translation>Contraseña del programa incorrecta</translation>
        </message>
        <message id="kPasswordTooShort">
            <source>Hasło musi posiadać min 5 znaków</source>
            <extracomment>Password must consist of at least 5 characters</extracomment>
            <translation>La contraseña debe tener al menos 5 caracteres</translation>
        </message>
        <message id="kPasswordsDiffer">
            <source>Hasło musi być identyczne w obu polach</source>
            <extracomment>New and repeated password must match</extracomment>
            <translation>La contraseña debe ser idéntica en ambos campos</translation>
        </message>
        <message id="kPasswordChanged">
            <source>Zmieniono hasło użytkownika </source>
            <extracomment>User password changed </extracomment>
            <translation>Contraseña del usuario cambiada </translation>
        </message>
        <message id="kKeyChanged">
            <source>Zmieniono klucz kodowania plików</source>
            <extracomment>Data encoding key changed</extracomment>
            <translation>Clave de cifrado de datos cambiada</translation>
        </message>
        <message id="kColNo">
            <source>Lp.</source>
            <extracomment>No.</extracomment>
            <translation>N.º</translation>
        </message>
        <message id="kColUserName">
            <source>Nazwa użytkownika</source>
            <extracomment>User name</extracomment>
            <translation>Nombre de usuario</translation>
        </message>
        <message id="kUserAuthority">
            <source>Uprawnienia użytkownika</source>
            <extracomment>User authority level</extracomment>
            <translation>Permisos del usuario</translation>
        </message>
        <message id="kServiceRights">
            <source>Uprawnienia serwisowe</source>
            <extracomment>Service rights</extracomment>
            <translation>Permisos de servicio</translation>
        </message>
        <message id="kAccessTo">
            <source>Dostęp do :</source>
            <extracomment>Access to:</extracomment>
            <translation>Acceso a :</translation>
        </message>
        <message id="kRightModuleState">
            <source>Stan modułu</source>
            <extracomment>Module state</extracomment>
            <translation>Estado del módulo</translation>
        </message>
        <message id="kConfigFile">
            <source>Plik konfiguracyjny</source>
            <extracomment>Configuration file</extracomment>
            <translation>Archivo de configuración</translation>
        </message>
        <message id="kLoginTooShort">
            <source>Login musi posiadać min. 5 znaków</source>
            <extracomment>Login must contain at least 5 chars</extracomment>
            <translation>El usuario debe tener al menos 5 caracteres</translation>
        </message>
        <message id="kFileRequired">
            <source>Ten użytkownik programu musi mieć przypisany plik konfiguracyjny!</source>
            <extracomment>This user of the program have to have an assigned configuration file!</extracomment>
            <translation>¡Este usuario del programa debe tener asignado un archivo de configuración!</translation>
        </message>
        <message id="kPageInformation">
            <source>Informacje</source>
            <extracomment>Information</extracomment>
            <translation>Información</translation>
        </message>
        <message id="kPageCommunication">
            <source>Komunikacja</source>
            <extracomment>Communication</extracomment>
            <translation>Comunicación</translation>
        </message>
        <message id="kPageEvents">
            <source>Zdarzenia</source>
            <extracomment>Events</extracomment>
            <translation>Eventos</translation>
        </message>
        <message id="kPageInfoInput">
            <source>wejście informacyjne</source>
            <extracomment>Information input</extracomment>
            <translation>entrada informativa</translation>
        </message>
        <message id="kPageOther">
            <source>Inne</source>
            <extracomment>Other</extracomment>
            <translation>Otros</translation>
        </message>
        <message id="kPageLanguages">
            <source>Wersje językowe</source>
            <extracomment>Language versions</extracomment>
            <translation>Idiomas</translation>
        </message>
        <message id="kDescription">
            <source>Opis</source>
            <extracomment>Description</extracomment>
            <translation>Descripción</translation>
        </message>
        <message id="kRsPort">
            <source>Numer portu RS</source>
            <extracomment>RS232 port number</extracomment>
            <translation>Número de puerto RS</translation>
        </message>
        <message id="kSystemId">
            <source>Identyfikator systemu</source>
            <extracomment>System identifier</extracomment>
            <translation>Identificador del sistema</translation>
        </message>
        <message id="kExportFolder">
            <source>Katalog eksportu danych</source>
            <extracomment>Data folder</extracomment>
            <translation>Carpeta de exportación</translation>
        </message>
        <message id="kDefaultFolder">
            <source>Katalog domyślny</source>
            <extracomment>Default folder</extracomment>
            <translation>Carpeta predeterminada</translation>
        </message>
        <message id="kEventsReadout">
            <source>Odczyt zdarzeń</source>
            <extracomment>Events readout</extracomment>
            <translation>Lectura de eventos</translation>
        </message>
        <message id="kLinesInFile">
            <source>Ilość linii w pliku eksportu</source>
            <extracomment>Number of lines in export file</extracomment>
            <translation>Número de líneas del archivo de exportación</translation>
        </message>
        <message id="kAutoExport">
            <source>Automatyczny eksport zdarzeń</source>
            <extracomment>Automatic events export</extracomment>
            <translation>Exportación automática de eventos</translation>
        </message>
        <message id="kExportFormat">
            <source>Eksportuj dane w formacie:</source>
            <extracomment>Export data in format:</extracomment>
            <translation>Exportar datos en formato:</translation>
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
            <translation>Alcance de la exportación</translation>
        </message>
        <message id="kAllEvents">
            <source>Wszystkie zdarzenia</source>
            <extracomment>All events</extracomment>
            <translation>Todos los eventos</translation>
        </message>
        <message id="kNewEvents">
            <source>Nowe zdarzenia</source>
            <extracomment>New events</extracomment>
            <translation>Eventos nuevos</translation>
        </message>
        <message id="kEveryDay">
            <source>Codziennie</source>
            <extracomment>Everyday</extracomment>
            <translation>Diariamente</translation>
        </message>
        <message id="kDayOfWeek">
            <source>Dzień tygodnia</source>
            <extracomment>Day of the week</extracomment>
            <translation>Día de la semana</translation>
        </message>
        <message id="kEveryMonth">
            <source>Każdego miesiąca :</source>
            <extracomment>Every month:</extracomment>
            <translation>Cada mes :</translation>
        </message>
        <message id="kAtTime">
            <source>O godzinie:</source>
            <extracomment>At:</extracomment>
            <translation>A las:</translation>
        </message>
        <message id="kInterval">
            <source>Interwał [gg]:</source>
            <extracomment>Interval [hh]:</extracomment>
            <translation>Intervalo [hh]:</translation>
        </message>
        <message id="kInfoInputDefinition">
            <source>Definicja zdarzeń z wejść informacyjnych</source>
            <extracomment>Definition of events from information inputs </extracomment>
            <translation>Definición de eventos de entradas informativas</translation>
        </message>
        <message id="kInformationN">
            <source>Informacja %d</source>
            <extracomment>Information %d</extracomment>
            <translation>Información %d</translation>
        </message>
        <message id="kSaveOnlyChanges">
            <source>Zapisz tylko zmiany</source>
            <extracomment>Save only changes</extracomment>
            <translation>Guardar solo cambios</translation>
        </message>
        <message id="kUsersSync">
            <source>Synchronizacja użytkowników</source>
            <extracomment>Users synchronization</extracomment>
            <translation>Sincronización de usuarios</translation>
        </message>
        <message id="kTimePattern">
            <source>Wzorzec czasu (PC-&gt;Vorta-C2)</source>
            <extracomment>Time pattern (PC-&gt;Vorta-C2)</extracomment>
            <translation>Patrón horario (PC-&gt;Vorta-C2)</translation>
        </message>
        <message id="kUniqueLedger">
            <source>Unikalny nr księgowy</source>
            <extracomment>Unique ledger number</extracomment>
            <translation>N.º contable único</translation>
        </message>
        <message id="kClearHistory">
            <source>Kasuj historię otwartych plików konfiguracyjnych</source>
            <extracomment>Cancel the history of opened configuration files</extracomment>
            <translation>Borrar el historial de archivos de configuración abiertos</translation>
        </message>
        <message id="kApply">
            <source>Zastosuj</source>
            <extracomment>Apply</extracomment>
            <translation>Aplicar</translation>
        </message>
        <message id="kAvailableLanguages">
            <source>Dostępne wersje językowe</source>
            <extracomment>Available language versions</extracomment>
            <translation>Idiomas disponibles</translation>
        </message>
        <message id="kIncorrectValue">
            <source>Niepoprawna wartość!</source>
            <extracomment>Incorrect value!</extracomment>
            <translation>¡Valor incorrecto!</translation>
        </message>
        <message id="kChooseFolder">
            <source>Dokonaj wyboru katalogu:</source>
            <extracomment>Choose a folder:</extracomment>
            <translation>Seleccione una carpeta:</translation>
        </message>
        <message id="kAskCreateFolder">
            <source>Podany katalog nie istnieje. Czy utworzyć katalog?</source>
            <extracomment>Folder does not exist. Create folder?</extracomment>
            <translation>La carpeta indicada no existe. ¿Crear la carpeta?</translation>
        </message>
        <message id="kEnterValidId">
            <source>Wpisz prawidłowy identyfikator systemu!</source>
            <extracomment>Enter valid system identifier!</extracomment>
            <translation>¡Introduzca un identificador del sistema válido!</translation>
        </message>
        <message id="kAskChangeId">
            <source>Uwaga! Brak łączności z niektórymi modułami.Zmiana identyfikatora teraz spowoduje konieczność rejestracji modułów po ponownym uzyskaniu połączenia.Czy zmienić identyfikator?</source>
            <extracomment>Warning! Some modules cannot be reached.
Changing the identifier now will require registering those modules once the connection is back.
Change the identifier?</extracomment>
            <translation>¡Atención! No hay comunicación con algunos módulos.
Si cambia ahora el identificador, será necesario registrar esos módulos cuando se recupere la conexión.
¿Cambiar el identificador?</translation>
        </message>
        <message id="kIdNotChanged">
            <source>Identyfikator nie został zmieniony</source>
            <extracomment>Identifier not changed</extracomment>
            <translation>El identificador no se ha cambiado</translation>
        </message>
        <message id="kLoadingData">
            <source>Trwa ładowanie danych ...</source>
            <extracomment>Loading data ...</extracomment>
            <translation>Cargando datos ...</translation>
        </message>
        <message id="kMonday">
            <source>Poniedziałek</source>
            <extracomment>Monday</extracomment>
            <translation>Lunes</translation>
        </message>
        <message id="kTuesday">
            <source>Wtorek</source>
            <extracomment>Tuesday</extracomment>
            <translation>Martes</translation>
        </message>
        <message id="kWednesday">
            <source>Środa</source>
            <extracomment>Wednesday</extracomment>
            <translation>Miércoles</translation>
        </message>
        <message id="kThursday">
            <source>Czwartek</source>
            <extracomment>Thursday</extracomment>
            <translation>Jueves</translation>
        </message>
        <message id="kFriday">
            <source>Piątek</source>
            <extracomment>Friday</extracomment>
            <translation>Viernes</translation>
        </message>
        <message id="kSaturday">
            <source>Sobota</source>
            <extracomment>Saturday</extracomment>
            <translation>Sábado</translation>
        </message>
        <message id="kSunday">
            <source>Niedziela</source>
            <extracomment>Sunday</extracomment>
            <translation>Domingo</translation>
        </message>
        <message id="kColoursTitle">
            <source>Ustawienie kolorów zdarzeń</source>
            <extracomment>Setting event colours</extracomment>
            <translation>Ajuste de colores de eventos</translation>
        </message>
        <message id="kEventType">
            <source>Typ zdarzeń: </source>
            <extracomment>Event type: </extracomment>
            <translation>Tipo de eventos: </translation>
        </message>
        <message id="kUseColours">
            <source>Użyj kolorów zdarzeń</source>
            <extracomment>Colours using for events</extracomment>
            <translation>Usar colores de eventos</translation>
        </message>
        <message id="kColourGlobalBg">
            <source>Kolor tła listy zdarzeń globalnych</source>
            <extracomment>Background colour of global events list</extracomment>
            <translation>Color de fondo de la lista global de eventos</translation>
        </message>
        <message id="kColourModuleBg">
            <source>Kolor tła listy zdarzeń z wybranego modułu</source>
            <extracomment>Background colour of selected module events list</extracomment>
            <translation>Color de fondo de la lista de eventos del módulo seleccionado</translation>
        </message>
        <message id="kColourAlarms">
            <source>Alarmowe</source>
            <extracomment>Alarms</extracomment>
            <translation>Alarmas</translation>
        </message>
        <message id="kColourGranted">
            <source>Udzielenie dostępu</source>
            <extracomment>Access granted</extracomment>
            <translation>Acceso concedido</translation>
        </message>
        <message id="kColourDenied">
            <source>Odmowa dostępu</source>
            <extracomment>Access denied</extracomment>
            <translation>Acceso denegado</translation>
        </message>
        <message id="kColourSystem">
            <source>Systemowe</source>
            <extracomment>System</extracomment>
            <translation>Sistema</translation>
        </message>
        <message id="kColourTampers">
            <source>Sabotaże</source>
            <extracomment>Tampers</extracomment>
            <translation>Sabotajes</translation>
        </message>
        <message id="kColourModuleParams">
            <source>Modyfikacja parametrów modułu</source>
            <extracomment>Modify module parameters</extracomment>
            <translation>Cambio de parámetros del módulo</translation>
        </message>
        <message id="kColourUserParams">
            <source>Modyfikacja parametrów użytkownika</source>
            <extracomment>Modify user parameters</extracomment>
            <translation>Cambio de parámetros del usuario</translation>
        </message>
        <message id="kColourProgram">
            <source>Zdarzenia programu</source>
            <extracomment>Program events</extracomment>
            <translation>Eventos del programa</translation>
        </message>
        <message id="kNewConfigTitle">
            <source>Nowy plik konfiguracyjny</source>
            <extracomment>New configuration file</extracomment>
            <translation>Nuevo archivo de configuración</translation>
        </message>
        <message id="kSystemName">
            <source>Nazwa systemu</source>
            <extracomment>System name</extracomment>
            <translation>Nombre del sistema</translation>
        </message>
        <message id="kSystemDescription">
            <source>Opis systemu</source>
            <extracomment>System description</extracomment>
            <translation>Descripción del sistema</translation>
        </message>
        <message id="kNewModules">
            <source>Nowe moduły</source>
            <extracomment>New modules</extracomment>
            <translation>Módulos nuevos</translation>
        </message>
        <message id="kFind">
            <source>Wyszukaj</source>
            <extracomment>Find</extracomment>
            <translation>Buscar</translation>
        </message>
        <message id="kAskReplaceFile">
            <source>Plik z danymi o tej nazwie już istnieje!</source>
            <extracomment>A data file of this name already exists!</extracomment>
            <translation>¡Ya existe un archivo de datos con este nombre!</translation>
        </message>
        <message id="kAskReplaceFile2">
            <source>Czy zastąpić plik konfiguracyjny?</source>
            <extracomment>Replace the configuration file?</extracomment>
            <translation>¿Sustituir el archivo de configuración?</translation>
        </message>
        <message id="kStop">
            <source>Stop</source>
            <extracomment>Stop</extracomment>
            <translation>Parar</translation>
        </message>
        <message id="kBusTitle">
            <source>Komunikacja</source>
            <extracomment>Communication</extracomment>
            <translation>Comunicación</translation>
        </message>
        <message id="kQuality">
            <source>Jakość łączności [%]</source>
            <extracomment>Communication quality [%]</extracomment>
            <translation>Calidad de comunicación [%]</translation>
        </message>
        <message id="kErrors">
            <source>Ilość błędów</source>
            <extracomment>Errors amount</extracomment>
            <translation>Número de errores</translation>
        </message>
        <message id="kClear">
            <source>Kasuj</source>
            <extracomment>Clear</extracomment>
            <translation>Borrar</translation>
        </message>
        <message id="kSystemIdentifierJob">
            <source>Identyfikator systemu</source>
            <extracomment>System identifier</extracomment>
            <translation>Identificador del sistema</translation>
        </message>
        <message id="kDataComparison">
            <source>Porównanie danych</source>
            <extracomment>Data comparison</extracomment>
            <translation>Comparación de datos</translation>
        </message>
        <message id="kFileSaveFailed">
            <source>Nie udało się zapisać pliku %s</source>
            <extracomment>Could not save the file %s</extracomment>
            <translation>No se pudo guardar el archivo %s</translation>
        </message>
        <message id="kFileOpenFailed">
            <source>Nie można otworzyć pliku %s</source>
            <extracomment>Cannot open the file %s</extracomment>
            <translation>No se puede abrir el archivo %s</translation>
        </message>
        <message id="kAccessFileFailed">
            <source>Nie udało się zapisać pliku dostępu do programu</source>
            <extracomment>Could not save the program access file</extracomment>
            <translation>No se pudo guardar el archivo de acceso al programa</translation>
        </message>
        <message id="kNoConverterPorts">
            <source>Brak portów</source>
            <extracomment>No ports</extracomment>
            <translation>Sin puertos</translation>
        </message>
        <message id="kLinkClosedByIdentifier">
            <source>Połączenie z modułami zostało zamknięte: identyfikator systemu &quot;%s&quot; nie zaczyna się od czterech liter lub cyfr. Wpisz prawidłowy identyfikator systemu w ustawieniach (zakładka Komunikacja).</source>
            <extracomment>The connection with the modules was closed: the system identifier &quot;%s&quot; does not start with four letters or digits. Enter a valid system identifier in the settings (Communication page).</extracomment>
            <translation>La conexión con los módulos se ha cerrado: el identificador del sistema &quot;%s&quot; no empieza por cuatro letras o cifras. Introduzca un identificador del sistema válido en la configuración (pestaña Comunicación).</translation>
        </message>
        <message id="kConfigOpenElsewhere">
            <source>Plik %s jest otwarty w programie %s (proces %s).</source>
            <extracomment>The file %s is open in the program %s (process %s).</extracomment>
            <translation>El archivo %s está abierto en el programa %s (proceso %s).</translation>
        </message>
        <message id="kConfigSavedElsewhere">
            <source>Plik %s jest właśnie zapisywany przez program %s (proces %s).</source>
            <extracomment>The file %s is being saved by the program %s (process %s).</extracomment>
            <translation>El archivo %s está siendo guardado por el programa %s (proceso %s).</translation>
        </message>
        <message id="kConfigLockedUnknown">
            <source>Plik %s jest właśnie zapisywany przez inny program.</source>
            <extracomment>The file %s is being saved by another program.</extracomment>
            <translation>El archivo %s está siendo guardado por otro programa.</translation>
        </message>
        <message id="kFieldCharacterUnfit">
            <source>%s: znaku &quot;%s&quot; nie można zapisać w pliku konfiguracyjnym (tylko znaki strony kodowej Windows-1250)</source>
            <extracomment>%s: the character &quot;%s&quot; cannot be saved in the configuration file (only characters of code page Windows-1250)</extracomment>
            <translation>%s: el carácter &quot;%s&quot; no se puede guardar en el archivo de configuración (solo caracteres de la página de códigos Windows-1250)</translation>
        </message>
        <message id="kFieldTooLong">
            <source>%s: tekst dłuższy niż %d znaków</source>
            <extracomment>%s: text longer than %d characters</extracomment>
            <translation>%s: texto de más de %d caracteres</translation>
        </message>
        <message id="kBackupNotMade">
            <source>Plik %s zapisano, ale kopii zapasowej nie udało się utworzyć w %s (%s).</source>
            <extracomment>The file %s was saved, but its backup copy could not be made in %s (%s).</extracomment>
            <translation>El archivo %s se ha guardado, pero no se pudo crear su copia de seguridad en %s (%s).</translation>
        </message>
        <message id="kFileSavedLead">
            <source>Zapisano do pliku:</source>
            <extracomment>Saved to file:</extracomment>
            <translation>Guardado en el archivo:</translation>
        </message>
        <message id="kOpenFolderAsk">
            <source>Czy otworzyć folder z plikiem?</source>
            <extracomment>Open the folder with the file?</extracomment>
            <translation>¿Abrir la carpeta con el archivo?</translation>
        </message>
        <message id="kOpenFolderFailed">
            <source>Nie udało się otworzyć folderu %s.</source>
            <extracomment>The folder %s could not be opened.</extracomment>
            <translation>No se pudo abrir la carpeta %s.</translation>
        </message>
    </context>
    <context>
        <name>link</name>
        <message id="kConverterName">
            <source>Konwerter USB &lt;--&gt; RS485</source>
            <extracomment>Converter USB &lt;--&gt; RS 485</extracomment>
            <translation>Convertidor USB &lt;--&gt; RS485</translation>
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
            <translation>Error al abrir el puerto </translation>
        </message>
        <message id="kScanTitle">
            <source>Wyszukiwanie modułów kontrolera przejścia</source>
            <extracomment>Search for door controller modules</extracomment>
            <translation>Búsqueda de módulos del controlador de paso</translation>
        </message>
        <message id="kScanCount">
            <source>Liczba wykrytych modułów:</source>
            <extracomment>Number of detected modules:</extracomment>
            <translation>Número de módulos detectados:</translation>
        </message>
        <message id="kScanPortLost">
            <source>Port %s zamknął się w trakcie wyszukiwania (przy adresie %d).</source>
            <extracomment>The port %s closed during the search (at address %d).</extracomment>
            <translation>El puerto %s se cerró durante la búsqueda (en la dirección %d).</translation>
        </message>
        <message id="kPortNotChosen">
            <source>Nie wybrano portu.</source>
            <extracomment>No port chosen.</extracomment>
            <translation>No se ha seleccionado ningún puerto.</translation>
        </message>
        <message id="kPortNoAlias">
            <source>Nazwa %s nie wskazuje żadnego urządzenia; „vorta ports” pokazuje porty tego komputera i ich nazwy.</source>
            <extracomment>The name %s points to no device; &quot;vorta ports&quot; shows the ports of this computer and their names.</extracomment>
            <translation>El nombre %s no apunta a ningún dispositivo; &quot;vorta ports&quot; muestra los puertos de este equipo y sus nombres.</translation>
        </message>
        <message id="kPortNoDevice">
            <source>Urządzenie %s nie istnieje: sprawdź, czy konwerter jest podłączony; „vorta ports” pokazuje porty.</source>
            <extracomment>The device %s does not exist: check that the converter is connected; &quot;vorta ports&quot; shows the ports.</extracomment>
            <translation>El dispositivo %s no existe: compruebe que el convertidor está conectado; &quot;vorta ports&quot; muestra los puertos.</translation>
        </message>
        <message id="kPortJoinGroup">
            <source>Brak uprawnień do urządzenia %s: urządzenie należy do grupy %s; dodaj się poleceniem `sudo usermod -aG %s $USER` i zaloguj się ponownie.</source>
            <extracomment>No permission for the device %s: the device belongs to the group %s; add yourself with `sudo usermod -aG %s $USER` and log in again.</extracomment>
            <translation>Sin permiso para el dispositivo %s: el dispositivo pertenece al grupo %s; añádase con `sudo usermod -aG %s $USER` y vuelva a iniciar sesión.</translation>
        </message>
        <message id="kPortNoPermission">
            <source>Brak uprawnień do urządzenia %s, a jego grupa %s też nie może go otwierać; zainstaluj regułę udev programu (70-vortalight.rules) i podłącz konwerter ponownie.</source>
            <extracomment>No permission for the device %s, and its group %s cannot open it either; install the program's udev rule (70-vortalight.rules) and connect the converter again.</extracomment>
            <translation>Sin permiso para el dispositivo %s, y su grupo %s tampoco puede abrirlo; instale la regla udev del programa (70-vortalight.rules) y vuelva a conectar el convertidor.</translation>
        </message>
        <message id="kPortBusyBy">
            <source>Urządzenie %s jest zajęte przez program %s (PID %d); zamknij ten program i spróbuj ponownie.</source>
            <extracomment>The device %s is busy with the program %s (PID %d); close that program and try again.</extracomment>
            <translation>El dispositivo %s está ocupado por el programa %s (PID %d); cierre ese programa e inténtelo de nuevo.</translation>
        </message>
        <message id="kPortBusy">
            <source>Urządzenie %s jest zajęte przez inny program; zamknij go i spróbuj ponownie.</source>
            <extracomment>The device %s is busy with another program; close it and try again.</extracomment>
            <translation>El dispositivo %s está ocupado por otro programa; ciérrelo e inténtelo de nuevo.</translation>
        </message>
        <message id="kPortNotSerial">
            <source>%s nie jest portem szeregowym.</source>
            <extracomment>%s is not a serial port.</extracomment>
            <translation>%s no es un puerto serie.</translation>
        </message>
        <message id="kPortOpenFailed">
            <source>Urządzenie %s nie daje się otworzyć: %s.</source>
            <extracomment>The device %s cannot be opened: %s.</extracomment>
            <translation>No se puede abrir el dispositivo %s: %s.</translation>
        </message>
    </context>
    <context>
        <name>controller</name>
        <message id="kModuleOfAddress">
            <source>Moduł o adresie %s</source>
            <extracomment>Module of address %s</extracomment>
            <translation>Módulo con dirección %s</translation>
        </message>
        <message id="kModuleDescription">
            <source>Opis modułu kontrolera przejścia</source>
            <extracomment>Door controller module description</extracomment>
            <translation>Descripción del módulo del controlador de paso</translation>
        </message>
        <message id="kNotSupportedModules">
            <source>Ten program nie obsługuje tych modułów.Musisz zainstalować nowszą wersję!</source>
            <extracomment>This program does not support these modules.
You must install a newer version!</extracomment>
            <translation>Este programa no admite estos módulos.
¡Debe instalar una versión más reciente!</translation>
        </message>
        <message id="kUpdateFirmware">
            <source>Zaktualizuj oprogramowanie modułów do wersji %s lub nowszej!</source>
            <extracomment>Update controllers firmware version to %s or newer!</extracomment>
            <translation>¡Actualice el firmware de los módulos a la versión %s o posterior!</translation>
        </message>
        <message id="kOmitted">
            <source>Pominięto</source>
            <extracomment>Ommited</extracomment>
            <translation>Omitido</translation>
        </message>
        <message id="kDataEditMode">
            <source>Tryb edycji danych</source>
            <extracomment>Data edit mode</extracomment>
            <translation>Modo de edición de datos</translation>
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
            <translation>El firmware del módulo (%s) es demasiado antiguo para esta operación; actualícelo a la versión %s o posterior</translation>
        </message>
    </context>
    <context>
        <name>structure</name>
        <message id="kJobReadOptions">
            <source>Odczyt opcji </source>
            <extracomment>Option readout</extracomment>
            <translation>Lectura de opciones </translation>
        </message>
        <message id="kJobReadSchedules">
            <source>Odczyt harmonogramów</source>
            <extracomment>Schedules readout</extracomment>
            <translation>Lectura de horarios</translation>
        </message>
        <message id="kJobReadUsers">
            <source>Odczyt użytkowników</source>
            <extracomment>Users readout</extracomment>
            <translation>Lectura de usuarios</translation>
        </message>
        <message id="kJobReadAll">
            <source>Odczyt wszystkich danych</source>
            <extracomment>All data readout</extracomment>
            <translation>Lectura de todos los datos</translation>
        </message>
        <message id="kJobReadStart">
            <source>Rozpoczęcie odczytu danych</source>
            <extracomment>Start of data readout</extracomment>
            <translation>Inicio de la lectura de datos</translation>
        </message>
        <message id="kJobReadEnd">
            <source>Zakończenie odczytu danych.</source>
            <extracomment>End of data readout</extracomment>
            <translation>Fin de la lectura de datos.</translation>
        </message>
        <message id="kJobWriteOptions">
            <source>Zapis opcji </source>
            <extracomment>Option saving</extracomment>
            <translation>Escritura de opciones </translation>
        </message>
        <message id="kJobWriteSchedules">
            <source>Zapis harmonogramów</source>
            <extracomment>Writing schedules</extracomment>
            <translation>Escritura de horarios</translation>
        </message>
        <message id="kJobWriteUsers">
            <source>Zapis użytkowników</source>
            <extracomment>Users saving</extracomment>
            <translation>Escritura de usuarios</translation>
        </message>
        <message id="kJobWriteAll">
            <source>Zapis wszystkich danych</source>
            <extracomment>All data saving</extracomment>
            <translation>Escritura de todos los datos</translation>
        </message>
        <message id="kJobSynchronise">
            <source>Synchronizacja danych</source>
            <extracomment>Data synchronization</extracomment>
            <translation>Sincronización de datos</translation>
        </message>
        <message id="kJobWriteStart">
            <source>Rozpoczęcie zapisu danych</source>
            <extracomment>Start of data saving</extracomment>
            <translation>Inicio de la escritura de datos</translation>
        </message>
        <message id="kJobWriteEnd">
            <source>Zakończenie zapisu danych.</source>
            <extracomment>End of data saving</extracomment>
            <translation>Fin de la escritura de datos.</translation>
        </message>
        <message id="kJobSchedulesWord">
            <source>Harmonogramy</source>
            <extracomment>Schedules</extracomment>
            <translation>Horarios</translation>
        </message>
        <message id="kJobRegisterAll">
            <source>Rejestracja wszystkich modułów</source>
            <extracomment>All modules registering</extracomment>
            <translation>Registro de todos los módulos</translation>
        </message>
        <message id="kOutcomeWritten">
            <source>zapisano</source>
            <extracomment>written</extracomment>
            <translation>escrito</translation>
        </message>
        <message id="kOutcomeRead">
            <source>odczytano</source>
            <extracomment>read</extracomment>
            <translation>leído</translation>
        </message>
        <message id="kOutcomeNothingToSave">
            <source>brak zmian do zapisania</source>
            <extracomment>no changes to write</extracomment>
            <translation>sin cambios que escribir</translation>
        </message>
        <message id="kOutcomeAlreadyRegistered">
            <source>już zarejestrowany</source>
            <extracomment>already registered</extracomment>
            <translation>ya registrado</translation>
        </message>
        <message id="kOutcomeInStep">
            <source>zgodny z programem</source>
            <extracomment>in step with the program</extracomment>
            <translation>coincide con el programa</translation>
        </message>
        <message id="kOutcomeSkipped">
            <source>pominięty</source>
            <extracomment>skipped</extracomment>
            <translation>omitido</translation>
        </message>
        <message id="kOutcomeNotRegistered">
            <source>niezarejestrowany</source>
            <extracomment>not registered</extracomment>
            <translation>no registrado</translation>
        </message>
        <message id="kOutcomeNoAnswer">
            <source>brak odpowiedzi</source>
            <extracomment>no answer</extracomment>
            <translation>sin respuesta</translation>
        </message>
        <message id="kOutcomeEditMode">
            <source>w trybie edycji danych</source>
            <extracomment>in data edit mode</extracomment>
            <translation>en modo de edición de datos</translation>
        </message>
        <message id="kOutcomeFailed">
            <source>błąd transmisji</source>
            <extracomment>transmission error</extracomment>
            <translation>error de transmisión</translation>
        </message>
        <message id="kOutcomeInterrupted">
            <source>przerwano</source>
            <extracomment>interrupted</extracomment>
            <translation>interrumpido</translation>
        </message>
        <message id="kOutcomeFirmwareTooOld">
            <source>za stare oprogramowanie modułu</source>
            <extracomment>module firmware too old</extracomment>
            <translation>firmware del módulo demasiado antiguo</translation>
        </message>
        <message id="kJobRegisterOne">
            <source>Rejestracja modułu %s</source>
            <extracomment>Registering module %s</extracomment>
            <translation>Registro del módulo %s</translation>
        </message>
        <message id="kJobRegisterStart">
            <source>Rozpoczęcie procedury rejestracji modułów</source>
            <extracomment>Start of modules registering procedure</extracomment>
            <translation>Inicio del procedimiento de registro de módulos</translation>
        </message>
        <message id="kJobRegisterEnd">
            <source>Zakończenie procedury rejestracji modułów</source>
            <extracomment>End of module registration procedure</extracomment>
            <translation>Fin del procedimiento de registro de módulos</translation>
        </message>
        <message id="kJobNotRegistered">
            <source>Moduł nie jest zarejestrowany</source>
            <extracomment>Module is not registered</extracomment>
            <translation>El módulo no está registrado</translation>
        </message>
        <message id="kJobNoLink">
            <source>Brak komunikacji z modułem</source>
            <extracomment>Lack of communication with the module</extracomment>
            <translation>Sin comunicación con el módulo</translation>
        </message>
        <message id="kJobWriteError">
            <source>Błąd zapisu danych do modułu</source>
            <extracomment>Error during uploading to module</extracomment>
            <translation>Error al escribir los datos en el módulo</translation>
        </message>
        <message id="kJobNothingToWrite">
            <source>Nie ma nic do zapisu</source>
            <extracomment>Nothing to save</extracomment>
            <translation>No hay nada que guardar</translation>
        </message>
        <message id="kJobInterrupted">
            <source>Proces przerwany przez użytkownika</source>
            <extracomment>Operation terminated by user</extracomment>
            <translation>Proceso interrumpido por el usuario</translation>
        </message>
        <message id="kCatOutputs">
            <source>Wyjścia</source>
            <extracomment>Outputs</extracomment>
            <translation>Salidas</translation>
        </message>
        <message id="kCatInputs">
            <source>Wejścia</source>
            <extracomment>Inputs</extracomment>
            <translation>Entradas</translation>
        </message>
        <message id="kCatDoor">
            <source>Przejście</source>
            <extracomment>Door</extracomment>
            <translation>Paso</translation>
        </message>
        <message id="kCatOptions">
            <source>Opcje</source>
            <extracomment>Options</extracomment>
            <translation>Opciones</translation>
        </message>
        <message id="kCatLcd">
            <source>LCD</source>
            <extracomment>LCD</extracomment>
            <translation>LCD</translation>
        </message>
        <message id="kCatKeypad">
            <source>Sposób dostępu z terminala</source>
            <extracomment>Access method from keypad</extracomment>
            <translation>Modo de acceso desde el terminal</translation>
        </message>
        <message id="kCatDst">
            <source>Czas letni/zimowy:</source>
            <extracomment>Summer time (DST):</extracomment>
            <translation>Horario de verano/invierno:</translation>
        </message>
        <message id="kCatTransmission">
            <source>Format transmisji</source>
            <extracomment>Transmission format</extracomment>
            <translation>Formato de transmisión</translation>
        </message>
        <message id="kRowDaily">
            <source>Sch. dzienny </source>
            <extracomment>Daily sch. </extracomment>
            <translation>Hor. diario </translation>
        </message>
        <message id="kRowWeekly">
            <source>Schem. tyg. </source>
            <extracomment>Weekly sch. </extracomment>
            <translation>Hor. sem. </translation>
        </message>
        <message id="kRowException">
            <source>Wyjątek</source>
            <extracomment>Exception</extracomment>
            <translation>Excepción</translation>
        </message>
        <message id="kCompareTitle">
            <source>Porównanie danych</source>
            <extracomment>Data comparison</extracomment>
            <translation>Comparación de datos</translation>
        </message>
        <message id="kLackOfSync">
            <source>Brak synchronizacji danych!</source>
            <extracomment>Lack of data synchronization!</extracomment>
            <translation>¡Falta de sincronización de datos!</translation>
        </message>
        <message id="kOutOfStepHint">
            <source>Dane tych modułów różnią się od danych programu: „Komparacja” porównuje je. Zdarzenia są pobierane bez przerwy.</source>
            <extracomment>The data of these modules differ from the program's: &quot;Comparison&quot; compares them. Events are fetched without a break.</extracomment>
            <translation>Los datos de estos módulos difieren de los del programa: &quot;Comparación&quot; los compara. Los eventos se descargan sin interrupción.</translation>
        </message>
        <message id="kUserConflictRow">
            <source>Użytk.    %00000.5d</source>
            <extracomment>User   %00000.5d </extracomment>
            <translation>Usu.    %00000.5d</translation>
        </message>
        <message id="kProgressAbort">
            <source>Przerwij</source>
            <extracomment>Abort</extracomment>
            <translation>Interrumpir</translation>
        </message>
        <message id="kProgressTracking">
            <source>Śledzenie</source>
            <extracomment>Tracking</extracomment>
            <translation>Seguimiento</translation>
        </message>
        <message id="kProgressColModule">
            <source>Moduł</source>
            <extracomment>Module</extracomment>
            <translation>Módulo</translation>
        </message>
        <message id="kProgressColState">
            <source>Stan procesu</source>
            <extracomment>Process state</extracomment>
            <translation>Estado del proceso</translation>
        </message>
        <message id="kProgressOk">
            <source>OK</source>
            <extracomment>OK</extracomment>
            <translation>OK</translation>
        </message>
        <message id="kAutoAccept">
            <source>Automatycznie akceptuj</source>
            <extracomment>Accept automatically</extracomment>
            <translation>Aceptar automáticamente</translation>
        </message>
        <message id="kAutoPresence">
            <source>Obecność w kontrolerze</source>
            <extracomment>Presence in controller</extracomment>
            <translation>Presencia en el controlador</translation>
        </message>
        <message id="kAutoCard">
            <source>Kartę/pastylkę</source>
            <extracomment>Card/iButton</extracomment>
            <translation>Tarjeta/iButton</translation>
        </message>
        <message id="kAutoCode">
            <source>Kod</source>
            <extracomment>Code</extracomment>
            <translation>Código</translation>
        </message>
        <message id="kNoneChosen">
            <source>Nie wybrano żadnej opcji</source>
            <extracomment>No any selected  options</extracomment>
            <translation>No se ha seleccionado ninguna opción</translation>
        </message>
        <message id="kSearchTitle">
            <source>Wyszukiwanie modułów kontrolera przejścia</source>
            <extracomment>Search for door controller modules</extracomment>
            <translation>Búsqueda de módulos del controlador de paso</translation>
        </message>
        <message id="kSearchFoundCount">
            <source>Liczba wykrytych modułów:</source>
            <extracomment>Number of detected modules:</extracomment>
            <translation>Número de módulos detectados:</translation>
        </message>
        <message id="kSearchAbort">
            <source>Przerwij</source>
            <extracomment>Abort</extracomment>
            <translation>Interrumpir</translation>
        </message>
        <message id="kSearchCancel">
            <source>Anuluj</source>
            <extracomment>Cancel</extracomment>
            <translation>Cancelar</translation>
        </message>
        <message id="kSearchSummary">
            <source>Znaleziono modułów: %d (nowe: %d, z tego systemu: %d, obce: %d); nie odpowiada: %d.</source>
            <extracomment>Modules found: %d (new: %d, of this system: %d, foreign: %d); not answering: %d.</extracomment>
            <translation>Módulos encontrados: %d (nuevos: %d, de este sistema: %d, ajenos: %d); sin respuesta: %d.</translation>
        </message>
        <message id="kSearchSummaryNoSystem">
            <source>Znaleziono modułów: %d (nowe: %d, zarejestrowane w systemie: %d); nie odpowiada: %d.</source>
            <extracomment>Modules found: %d (new: %d, registered in the system: %d); not answering: %d.</extracomment>
            <translation>Módulos encontrados: %d (nuevos: %d, registrados en el sistema: %d); sin respuesta: %d.</translation>
        </message>
        <message id="kStructTitle">
            <source>Lista modułów</source>
            <extracomment>Modules list</extracomment>
            <translation>Lista de módulos</translation>
        </message>
        <message id="kStructColNo">
            <source>Lp.</source>
            <extracomment>No.</extracomment>
            <translation>N.º</translation>
        </message>
        <message id="kStructColAddress">
            <source>Adres</source>
            <extracomment>Address</extracomment>
            <translation>Dirección</translation>
        </message>
        <message id="kStructColName">
            <source>Nazwa modułu</source>
            <extracomment>Module name</extracomment>
            <translation>Nombre del módulo</translation>
        </message>
        <message id="kStructHintNoLink">
            <source>Brak komunikacji z modułem</source>
            <extracomment>Lack of communication with the module</extracomment>
            <translation>Sin comunicación con el módulo</translation>
        </message>
        <message id="kStructHintNotRegistered">
            <source>Moduł nie jest zarejestrowany</source>
            <extracomment>Module is not registered</extracomment>
            <translation>El módulo no está registrado</translation>
        </message>
        <message id="kStructHintDifferentData">
            <source>Różne dane</source>
            <extracomment>Different data</extracomment>
            <translation>Datos diferentes</translation>
        </message>
        <message id="kStructHintPcOptions">
            <source>Zmieniono opcje w programie</source>
            <extracomment>Options have been changed in program</extracomment>
            <translation>Opciones cambiadas en el programa</translation>
        </message>
        <message id="kStructModuleTime">
            <source>Czas modułu</source>
            <extracomment>Module time</extracomment>
            <translation>Hora del módulo</translation>
        </message>
        <message id="kStructInvalidAddress">
            <source>Niepoprawny adres urządzenia</source>
            <extracomment>Invalid device address</extracomment>
            <translation>Dirección de dispositivo incorrecta</translation>
        </message>
        <message id="kStructAddressTaken">
            <source>Urządzenie o podanym adresie już istnieje</source>
            <extracomment>Device with specified address already exist</extracomment>
            <translation>Ya existe un dispositivo con la dirección indicada</translation>
        </message>
        <message id="kStructAskRemove">
            <source>Czy chcesz usunąć urządzenie?</source>
            <extracomment>Do you want to remove device?</extracomment>
            <translation>¿Desea eliminar el dispositivo?</translation>
        </message>
        <message id="kStructAskRead">
            <source>Czy odczytać opcje z modułu?</source>
            <extracomment>Read options from modules?</extracomment>
            <translation>¿Leer las opciones del módulo?</translation>
        </message>
        <message id="kStructPortError">
            <source>Błąd otwarcia portu </source>
            <extracomment>Port opening error </extracomment>
            <translation>Error al abrir el puerto </translation>
        </message>
        <message id="kStructAskAddress">
            <source>Podaj adres dla nowego urządzenia</source>
            <extracomment>Enter address for new device</extracomment>
            <translation>Indique la dirección del nuevo dispositivo</translation>
        </message>
        <message id="kStructHintPcSchedules">
            <source>Zmieniono harmonogramy w programie</source>
            <extracomment>Schedules have been modyfied in program</extracomment>
            <translation>Horarios cambiados en el programa</translation>
        </message>
        <message id="kStructHintPcUsers">
            <source>Zmieniono dane użytkowników w programie</source>
            <extracomment>Users data have been modyfied in program</extracomment>
            <translation>Datos de usuarios cambiados en el programa</translation>
        </message>
        <message id="kStructHintModuleOptions">
            <source>Zmieniono opcje modułu</source>
            <extracomment>Module options changed</extracomment>
            <translation>Opciones del módulo cambiadas</translation>
        </message>
        <message id="kStructHintModuleUsers">
            <source>Zmieniono dane użytkowników modułu</source>
            <extracomment>The module's user data were changed</extracomment>
            <translation>Datos de usuarios del módulo cambiados</translation>
        </message>
        <message id="kStructHintLastConnection">
            <source>Ostanie połączenie</source>
            <extracomment>Last connection</extracomment>
            <translation>Última conexión</translation>
        </message>
        <message id="kStructAskWrite">
            <source>Czy zapisać opcje do modułu?</source>
            <extracomment>Save options to modules?</extracomment>
            <translation>¿Guardar las opciones en el módulo?</translation>
        </message>
        <message id="kActAdd">
            <source>Dodaj</source>
            <extracomment>Add</extracomment>
            <translation>Añadir</translation>
        </message>
        <message id="kActAddHint">
            <source>Dodanie nowego modułu</source>
            <extracomment>Add a new module</extracomment>
            <translation>Añadir un nuevo módulo</translation>
        </message>
        <message id="kActRemove">
            <source>Usuń</source>
            <extracomment>Remove</extracomment>
            <translation>Eliminar</translation>
        </message>
        <message id="kActReadHint">
            <source>Odczyt opcji z wybranego modułu</source>
            <extracomment>Read the options of the selected module</extracomment>
            <translation>Leer las opciones del módulo seleccionado</translation>
        </message>
        <message id="kActWriteHint">
            <source>Zapis opcji do wybranego modułu</source>
            <extracomment>Write the options to the selected module</extracomment>
            <translation>Escribir las opciones en el módulo seleccionado</translation>
        </message>
        <message id="kActCopy">
            <source>Kopiuj moduł</source>
            <extracomment>Copy module</extracomment>
            <translation>Copiar módulo</translation>
        </message>
        <message id="kActRegister">
            <source>Rejestruj moduł</source>
            <extracomment>Register module</extracomment>
            <translation>Registrar módulo</translation>
        </message>
        <message id="kActRegisterAll">
            <source>Rejestruj wszystkie moduły</source>
            <extracomment>Register all modules</extracomment>
            <translation>Registrar todos los módulos</translation>
        </message>
        <message id="kActSearchHint">
            <source>Szukanie nowych modułów kontroli dostępu</source>
            <extracomment>Search for new access control modules</extracomment>
            <translation>Buscar nuevos módulos de control de acceso</translation>
        </message>
        <message id="kActSetClock">
            <source>Ustaw czas</source>
            <extracomment>Set time</extracomment>
            <translation>Ajustar hora</translation>
        </message>
        <message id="kActSetClockHint">
            <source>Przesłanie do modułu czasu z programu</source>
            <extracomment>Send the program's time to the module</extracomment>
            <translation>Enviar al módulo la hora del programa</translation>
        </message>
        <message id="kActUnblock">
            <source>Odblokuj</source>
            <extracomment>Unblock</extracomment>
            <translation>Desbloquear</translation>
        </message>
        <message id="kActControl">
            <source>Kontroluj</source>
            <extracomment>Control</extracomment>
            <translation>Controlar</translation>
        </message>
        <message id="kActDefaults">
            <source>Opcje domyślne</source>
            <extracomment>Set default</extracomment>
            <translation>Predeterminado</translation>
        </message>
        <message id="kActDefaultsHint">
            <source>Ustawienie wartości domyślnych</source>
            <extracomment>Set the default values</extracomment>
            <translation>Establecer los valores predeterminados</translation>
        </message>
        <message id="kActEventsHint">
            <source>Zdarzenia z wybranego modułu</source>
            <extracomment>Events of the selected module</extracomment>
            <translation>Eventos del módulo seleccionado</translation>
        </message>
        <message id="kActModuleStateHint">
            <source>Stany alarmowe</source>
            <extracomment>Alarm states</extracomment>
            <translation>Estados de alarma</translation>
        </message>
        <message id="kActComparison">
            <source>Komparacja</source>
            <extracomment>Comparison</extracomment>
            <translation>Comparación</translation>
        </message>
        <message id="kCopyFrom">
            <source>Kopiowanie parametrów z urządzenia %s do:</source>
            <extracomment>Copy parameters from device %s to:</extracomment>
            <translation>Copiar los parámetros del dispositivo %s a:</translation>
        </message>
        <message id="kCopyAskExisting">
            <source>Urządzenie o podanym adresie już istniejeCzy zmienić parametry tego urządzenia?</source>
            <extracomment>A device with this address already exists
Change the parameters of that device?</extracomment>
            <translation>Ya existe un dispositivo con la dirección indicada
¿Cambiar los parámetros de ese dispositivo?</translation>
        </message>
        <message id="kRegAskFactory">
            <source>Wykryto moduł kontrolera przejścia z ustawieniami fabrycznymi.Czy dodać go do systemu?</source>
            <extracomment>An access controller module with factory settings was found.
Add it to the system?</extracomment>
            <translation>Se ha detectado un módulo del controlador de paso con la configuración de fábrica.
¿Añadirlo al sistema?</translation>
        </message>
        <message id="kRegAskForeign">
            <source>Wykryty moduł należy do innej konfiguracji.Czy ustawić wartości domyślne i dodać go do obecnej struktury?Ustawienie wartości domyślnych spowoduje utratę danych zapisanych w module.</source>
            <extracomment>The module found belongs to another configuration.
Set the default values and add it to the present structure?
Setting the default values will erase the data stored in the module.</extracomment>
            <translation>El módulo detectado pertenece a otra configuración.
¿Establecer los valores predeterminados y añadirlo a la estructura actual?
Establecer los valores predeterminados borrará los datos guardados en el módulo.</translation>
        </message>
        <message id="kRegAskSerialDiffers">
            <source>Moduł o takim adresie jest już zarejestrowany!Jeśli chcesz zastąpić zainstalowany już moduł wykrytym urządzeniem muszą w nim zostać ustawione wartości domyślne.Czy ustawić wartości domyślne i dodać wykryty moduł?</source>
            <extracomment>A module with this address is already registered!
To replace the installed module with the device found, 
the default values must be set in it.
Set the default values and add the module found?</extracomment>
            <translation>¡Ya hay un módulo registrado con esta dirección!
Para sustituir el módulo instalado por el dispositivo detectado 
deben establecerse en él los valores predeterminados.
¿Establecer los valores predeterminados y añadir el módulo detectado?</translation>
        </message>
        <message id="kRegAskNotRegistered">
            <source>Ten moduł nie jest jeszcze zarejestrowanyCzy dokonać jego rejestracji?</source>
            <extracomment>This module is not registered yet
Register it?</extracomment>
            <translation>Este módulo aún no está registrado
¿Registrarlo?</translation>
        </message>
        <message id="kAskDefaults">
            <source>Czy chcesz ustawić parametry domyślne?</source>
            <extracomment>Do you want to set default parameters?</extracomment>
            <translation>¿Desea establecer los parámetros predeterminados?</translation>
        </message>
        <message id="kRegAllWarning">
            <source>W modułach, które posiadają inny identyfikator systemu, zostaną skasowane wszystkie dane.Zostaną przywrócone ustawienia fabryczne.</source>
            <extracomment>All data will be erased in the modules that have another system identifier.
The factory settings will be restored.</extracomment>
            <translation>En los módulos que tengan otro identificador del sistema se borrarán todos los datos.
Se restaurará la configuración de fábrica.</translation>
        </message>
        <message id="kRegAllAsk">
            <source>Czy zarejestrować wszystkie moduły?</source>
            <extracomment>Register all modules?</extracomment>
            <translation>¿Registrar todos los módulos?</translation>
        </message>
        <message id="kDoorAskOff">
            <source>Czy na pewno wyłączyć odblokowanie przejścia?</source>
            <extracomment>End the door unblocking?</extracomment>
            <translation>¿Finalizar el desbloqueo del paso?</translation>
        </message>
        <message id="kDoorAskOn">
            <source>Czy na pewno włączyć odblokowanie przejścia?</source>
            <extracomment>Start the door unblocking?</extracomment>
            <translation>¿Iniciar el desbloqueo del paso?</translation>
        </message>
        <message id="kFirmwareDiffers">
            <source>Różne wersje oprogramowania modułów!</source>
            <extracomment>Different versions of modules firmware</extracomment>
            <translation>¡Versiones de firmware de los módulos diferentes!</translation>
        </message>
        <message id="kLoadingModules">
            <source>Trwa ładowanie danych</source>
            <extracomment>Loading data</extracomment>
            <translation>Cargando datos</translation>
        </message>
        <message id="kVoltage">
            <source>Napięcie %s V DC</source>
            <extracomment>Voltage %s V DC</extracomment>
            <translation>Tensión %s V CC</translation>
        </message>
        <message id="kCardReader">
            <source>Czytnik kart</source>
            <extracomment>The card reader</extracomment>
            <translation>Lector de tarjetas</translation>
        </message>
        <message id="kLastWriteDone">
            <source> %s wykonano zapis danych do modułu</source>
            <extracomment> %s data written in module</extracomment>
            <translation> %s datos escritos en el módulo</translation>
        </message>
        <message id="kLastReadDone">
            <source> %s wykonano odczyt danych z modułu</source>
            <extracomment> %s data read from module</extracomment>
            <translation> %s datos leídos del módulo</translation>
        </message>
        <message id="kCmpOptionsPanel">
            <source>Porównanie opcji</source>
            <extracomment>Options comparison</extracomment>
            <translation>Comparación de opciones</translation>
        </message>
        <message id="kCmpSchedulesPanel">
            <source>Porównanie harmonogramów</source>
            <extracomment>Schedules comparison</extracomment>
            <translation>Comparación de horarios</translation>
        </message>
        <message id="kCmpUsersPanel">
            <source>Porównanie danych użytkowników</source>
            <extracomment>Users data comparison</extracomment>
            <translation>Comparación de datos de usuarios</translation>
        </message>
        <message id="kCmpColProgram">
            <source>Dane programu</source>
            <extracomment>Program data</extracomment>
            <translation>Datos del programa</translation>
        </message>
        <message id="kCmpColDiff">
            <source>&lt;&gt;</source>
            <extracomment>&lt;&gt;</extracomment>
            <translation>&lt;&gt;</translation>
        </message>
        <message id="kCmpColModule">
            <source>Dane modułu</source>
            <extracomment>Module data</extracomment>
            <translation>Datos del módulo</translation>
        </message>
        <message id="kCmpDetails">
            <source>Szczegóły</source>
            <extracomment>Details</extracomment>
            <translation>Detalles</translation>
        </message>
        <message id="kCmpToProgram">
            <source>Do programu</source>
            <extracomment>To the program</extracomment>
            <translation>Al programa</translation>
        </message>
        <message id="kCmpToModule">
            <source>Do modułu</source>
            <extracomment>To the module</extracomment>
            <translation>Al módulo</translation>
        </message>
        <message id="kCmpAllToProgram">
            <source>Wszystkie do programu</source>
            <extracomment>All to the program</extracomment>
            <translation>Todo al programa</translation>
        </message>
        <message id="kCmpAllToModule">
            <source>Wszystkie do modułu</source>
            <extracomment>All to the module</extracomment>
            <translation>Todo al módulo</translation>
        </message>
        <message id="kNonSyncRefresh">
            <source>Odśwież</source>
            <extracomment>Refresh</extracomment>
            <translation>Actualizar</translation>
        </message>
        <message id="kNonSyncCompare">
            <source>Komparacja</source>
            <extracomment>Comparison</extracomment>
            <translation>Comparación</translation>
        </message>
        <message id="kNonSyncColAddress">
            <source>Adr.</source>
            <extracomment>Addr.</extracomment>
            <translation>Dir.</translation>
        </message>
        <message id="kRegisterWarning">
            <source>W modułach, które posiadają inny identyfikator systemu, zostaną skasowane wszystkie dane.Zostaną przywrócone ustawienia fabryczne.</source>
            <extracomment>All data will be erased in the modules that have another system identifier.
The factory settings will be restored.</extracomment>
            <translation>En los módulos que tengan otro identificador del sistema se borrarán todos los datos.
Se restaurará la configuración de fábrica.</translation>
        </message>
        <message id="kRegisterModuleAsk">
            <source>Czy zarejestrować moduł %s?</source>
            <extracomment>Register module %s?</extracomment>
            <translation>¿Registrar el módulo %s?</translation>
        </message>
        <message id="kRegisterYes">
            <source>Tak</source>
            <extracomment>Yes</extracomment>
            <translation>Sí</translation>
        </message>
        <message id="kRegisterYesToAll">
            <source>Tak na wszystkie</source>
            <extracomment>Yes to all</extracomment>
            <translation>Sí a todo</translation>
        </message>
        <message id="kRegisterSkip">
            <source>Pomiń</source>
            <extracomment>Skip</extracomment>
            <translation>Omitir</translation>
        </message>
        <message id="kRegisterNo">
            <source>Nie</source>
            <extracomment>No</extracomment>
            <translation>No</translation>
        </message>
        <message id="kRegisterAskAll">
            <source>Czy zarejestrować wszystkie moduły?</source>
            <extracomment>Register all modules?</extracomment>
            <translation>¿Registrar todos los módulos?</translation>
        </message>
        <message id="kRegisterSkipped">
            <source>Pominięto rejestrację modułu</source>
            <extracomment>Module registration skipped</extracomment>
            <translation>Registro del módulo omitido</translation>
        </message>
        <message id="kPanelTabGeneral">
            <source>Ogólne</source>
            <extracomment>General</extracomment>
            <translation>General</translation>
        </message>
        <message id="kPanelTabOutputs">
            <source>Wyjścia</source>
            <extracomment>Outputs</extracomment>
            <translation>Salidas</translation>
        </message>
        <message id="kPanelTabDoor">
            <source>Przejście</source>
            <extracomment>Door</extracomment>
            <translation>Paso</translation>
        </message>
        <message id="kPanelTabAdditional">
            <source>Dodatkowe</source>
            <extracomment>Additional</extracomment>
            <translation>Adicional</translation>
        </message>
        <message id="kPanelTabLcd">
            <source>LCD</source>
            <extracomment>LCD</extracomment>
            <translation>LCD</translation>
        </message>
        <message id="kPanelTabSummer">
            <source>Czas letni</source>
            <extracomment>Summer time</extracomment>
            <translation>Horario de verano</translation>
        </message>
        <message id="kPanelDescription">
            <source>Opis</source>
            <extracomment>Description</extracomment>
            <translation>Descripción</translation>
        </message>
        <message id="kPanelInputs">
            <source>Wejścia</source>
            <extracomment>Inputs</extracomment>
            <translation>Entradas</translation>
        </message>
        <message id="kPanelInputN">
            <source>Wejście %d</source>
            <extracomment>Input %d</extracomment>
            <translation>Entrada %d</translation>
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
            <translation>Sensibilidad</translation>
        </message>
        <message id="kPanelOutputN">
            <source>Wyjście %d</source>
            <extracomment>Output %d</extracomment>
            <translation>Salida %d</translation>
        </message>
        <message id="kPanelOutputTime">
            <source>Czas działania</source>
            <extracomment>Operating time</extracomment>
            <translation>Tiempo de actuación</translation>
        </message>
        <message id="kPanelSeconds">
            <source>sekundy</source>
            <extracomment>seconds</extracomment>
            <translation>segundos</translation>
        </message>
        <message id="kPanelMinutes">
            <source>minuty</source>
            <extracomment>minutes</extracomment>
            <translation>minutos</translation>
        </message>
        <message id="kPanelPolarity">
            <source>Odwrócona polaryzacja</source>
            <extracomment>Reversed polarity</extracomment>
            <translation>Polaridad invertida</translation>
        </message>
        <message id="kPanelTriggerFirst">
            <source>Wejście siłowe</source>
            <extracomment>Forced entry</extracomment>
            <translation>Entrada forzada</translation>
        </message>
        <message id="kPanelTrigger1">
            <source>Zbyt długo otwarte drzwi</source>
            <extracomment>Door open too long</extracomment>
            <translation>Puerta abierta demasiado tiempo</translation>
        </message>
        <message id="kPanelTrigger2">
            <source>Skanowanie</source>
            <extracomment>Scanning</extracomment>
            <translation>Escaneo</translation>
        </message>
        <message id="kPanelTrigger3">
            <source>Brak obecności terminala</source>
            <extracomment>No terminal presence</extracomment>
            <translation>Sin presencia del terminal</translation>
        </message>
        <message id="kPanelTrigger4">
            <source>Stan drzwi</source>
            <extracomment>Door state</extracomment>
            <translation>Estado de la puerta</translation>
        </message>
        <message id="kPanelTrigger5">
            <source>Sygnał dzwonka</source>
            <extracomment>Bell signal</extracomment>
            <translation>Señal de timbre</translation>
        </message>
        <message id="kPanelTrigger6">
            <source>Brak zasilania AC</source>
            <extracomment>AC power loss</extracomment>
            <translation>Fallo de alimentación CA</translation>
        </message>
        <message id="kPanelTrigger7">
            <source>Niski stan akumulatora</source>
            <extracomment>Low battery</extracomment>
            <translation>Batería baja</translation>
        </message>
        <message id="kPanelTrigger8">
            <source>Otwarte drzwi</source>
            <extracomment>Door open</extracomment>
            <translation>Puerta abierta</translation>
        </message>
        <message id="kPanelTrigger9">
            <source>Sabotaż</source>
            <extracomment>Tamper</extracomment>
            <translation>Sabotaje</translation>
        </message>
        <message id="kPanelTrigger10">
            <source>Dostęp z terminala A</source>
            <extracomment>Access from terminal A</extracomment>
            <translation>Acceso desde el terminal A</translation>
        </message>
        <message id="kPanelTrigger11">
            <source>Dostęp z terminala B</source>
            <extracomment>Access from terminal B</extracomment>
            <translation>Acceso desde el terminal B</translation>
        </message>
        <message id="kPanelAccessTime">
            <source>Czas dostępu [s]</source>
            <extracomment>Access time [s]</extracomment>
            <translation>Tiempo de acceso [s]</translation>
        </message>
        <message id="kPanelDoorOpenTime">
            <source>Maksymalny czas otwarcia drzwi [s]</source>
            <extracomment>Maximum door open time [s]</extracomment>
            <translation>Tiempo máximo de puerta abierta [s]</translation>
        </message>
        <message id="kPanelRelayOffOpening">
            <source>Wyłącz przekaźnik po otwarciu drzwi</source>
            <extracomment>Switch the relay off when the door opens</extracomment>
            <translation>Desactivar el relé al abrir la puerta</translation>
        </message>
        <message id="kPanelRelayOffClosing">
            <source>Wyłącz przekaźnik po zamknięciu drzwi</source>
            <extracomment>Switch the relay off when the door closes</extracomment>
            <translation>Desactivar el relé al cerrar la puerta</translation>
        </message>
        <message id="kPanelUnblocking">
            <source>Odblokowanie przejścia</source>
            <extracomment>Door unblocking</extracomment>
            <translation>Desbloqueo del paso</translation>
        </message>
        <message id="kPanelBlocking">
            <source>Zablokowanie przejścia</source>
            <extracomment>Door blocking</extracomment>
            <translation>Bloqueo del paso</translation>
        </message>
        <message id="kPanelByTime">
            <source>Czas</source>
            <extracomment>Time</extracomment>
            <translation>Hora</translation>
        </message>
        <message id="kPanelBySchedule">
            <source>Harmonogram</source>
            <extracomment>Schedule</extracomment>
            <translation>Horario</translation>
        </message>
        <message id="kPanelStart">
            <source>Początek</source>
            <extracomment>Start</extracomment>
            <translation>Inicio</translation>
        </message>
        <message id="kPanelEnd">
            <source>Koniec</source>
            <extracomment>End</extracomment>
            <translation>Fin</translation>
        </message>
        <message id="kPanelDoorStatusControl">
            <source>Kontrola czujnika otwarcia drzwi</source>
            <extracomment>Door open sensor check</extracomment>
            <translation>Control del sensor de apertura de puerta</translation>
        </message>
        <message id="kPanelUnauthorisedEvent">
            <source>Zdarzenie przy otwarciu bez autoryzacji</source>
            <extracomment>Event on opening without authorisation</extracomment>
            <translation>Evento al abrir sin autorización</translation>
        </message>
        <message id="kPanelUnauthorisedAlarm">
            <source>Alarm przy otwarciu bez autoryzacji</source>
            <extracomment>Alarm on opening without authorisation</extracomment>
            <translation>Alarma al abrir sin autorización</translation>
        </message>
        <message id="kPanelAntiScanner">
            <source>Antyskaner</source>
            <extracomment>Anti-scanner</extracomment>
            <translation>Antiescáner</translation>
        </message>
        <message id="kPanelPresenceA">
            <source>Kontrola obecności terminala A</source>
            <extracomment>Presence control of terminal A</extracomment>
            <translation>Control de presencia del terminal A</translation>
        </message>
        <message id="kPanelPresenceB">
            <source>Kontrola obecności terminala B</source>
            <extracomment>Presence control of terminal B</extracomment>
            <translation>Control de presencia del terminal B</translation>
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
            <translation>Borrado diario</translation>
        </message>
        <message id="kPanelTimePattern">
            <source>Wzorzec czasu</source>
            <extracomment>Time pattern</extracomment>
            <translation>Patrón horario</translation>
        </message>
        <message id="kPanelTimePatternTaken">
            <source>Opcja jest już załączona w module o adresie </source>
            <extracomment>The option is already switched on in the module of address </extracomment>
            <translation>La opción ya está activada en el módulo con dirección </translation>
        </message>
        <message id="kPanelTimePatternAsk">
            <source>Czy wyłączyć tę opcję w innych modułach?</source>
            <extracomment>Switch this option off in the other modules?</extracomment>
            <translation>¿Desactivar esta opción en los demás módulos?</translation>
        </message>
        <message id="kPanelAcLossDelay">
            <source>Opóźnienie zgłoszenia braku zasilania AC [min]</source>
            <extracomment>AC power loss report delay [min]</extracomment>
            <translation>Retardo del aviso de fallo de CA [min]</translation>
        </message>
        <message id="kPanelClockCorrection">
            <source>Korekcja zegara [s]</source>
            <extracomment>Clock correction [s]</extracomment>
            <translation>Corrección del reloj [s]</translation>
        </message>
        <message id="kPanelOnDutyPassage">
            <source>Przejście dyżurne</source>
            <extracomment>On-duty passage</extracomment>
            <translation>Paso de guardia</translation>
        </message>
        <message id="kPanelNameOnLcd">
            <source>Nazwa użytkownika na LCD</source>
            <extracomment>User name on the LCD</extracomment>
            <translation>Nombre de usuario en el LCD</translation>
        </message>
        <message id="kPanelNameOnSecondLcd">
            <source>Nazwa użytkownika na drugim LCD</source>
            <extracomment>User name on the second LCD</extracomment>
            <translation>Nombre de usuario en el segundo LCD</translation>
        </message>
        <message id="kPanelTimeFormat">
            <source>Format czasu</source>
            <extracomment>Time format</extracomment>
            <translation>Formato de hora</translation>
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
            <translation>dd mmm aa, hh:mm</translation>
        </message>
        <message id="kPanelTimeFormat3">
            <source>dd mmm, gg:mm:ss</source>
            <extracomment>dd mmm, hh:mm:ss</extracomment>
            <translation>dd mmm, hh:mm:ss</translation>
        </message>
        <message id="kPanelTimeFormat4">
            <source>dd.mm.rr, gg:mm</source>
            <extracomment>dd.mm.yy, hh:mm</extracomment>
            <translation>dd.mm.aa, hh:mm</translation>
        </message>
        <message id="kPanelTimeFormat5">
            <source>dd.mm.rrrr, gg:mm</source>
            <extracomment>dd.mm.yyyy, hh:mm</extracomment>
            <translation>dd.mm.aaaa, hh:mm</translation>
        </message>
        <message id="kPanelTimeFormat6">
            <source>DoW dd mmm, gg:mm</source>
            <extracomment>DoW dd mmm, hh:mm</extracomment>
            <translation>DS dd mmm, hh:mm</translation>
        </message>
        <message id="kPanelBacklightA">
            <source>Podświetlenie A</source>
            <extracomment>Backlight A</extracomment>
            <translation>Retroiluminación A</translation>
        </message>
        <message id="kPanelBacklightB">
            <source>Podświetlenie B</source>
            <extracomment>Backlight B</extracomment>
            <translation>Retroiluminación B</translation>
        </message>
        <message id="kPanelBacklightFirst">
            <source>Wyłączone</source>
            <extracomment>Off</extracomment>
            <translation>Apagada</translation>
        </message>
        <message id="kPanelBacklight1">
            <source>Auto</source>
            <extracomment>Auto</extracomment>
            <translation>Auto</translation>
        </message>
        <message id="kPanelBacklight2">
            <source>Stałe</source>
            <extracomment>Permanent</extracomment>
            <translation>Fija</translation>
        </message>
        <message id="kPanelKeypad">
            <source>Dostęp z klawiatury</source>
            <extracomment>Keypad access</extracomment>
            <translation>Acceso por teclado</translation>
        </message>
        <message id="kPanelKeypadFirst">
            <source>Karta lub kod</source>
            <extracomment>Card or code</extracomment>
            <translation>Tarjeta o código</translation>
        </message>
        <message id="kPanelKeypad1">
            <source>Tylko karta</source>
            <extracomment>Card only</extracomment>
            <translation>Solo tarjeta</translation>
        </message>
        <message id="kPanelKeypad2">
            <source>Tylko kod</source>
            <extracomment>Code only</extracomment>
            <translation>Solo código</translation>
        </message>
        <message id="kPanelKeypad3">
            <source>Karta i kod</source>
            <extracomment>Card and code</extracomment>
            <translation>Tarjeta y código</translation>
        </message>
        <message id="kPanelTransmission">
            <source>Format transmisji</source>
            <extracomment>Transmission format</extracomment>
            <translation>Formato de transmisión</translation>
        </message>
        <message id="kPanelTerminalA">
            <source>Terminal A</source>
            <extracomment>Terminal A</extracomment>
            <translation>Terminal A</translation>
        </message>
        <message id="kPanelTerminalB">
            <source>Terminal B</source>
            <extracomment>Terminal B</extracomment>
            <translation>Terminal B</translation>
        </message>
        <message id="kPanelFormatFirst">
            <source>EM Marin</source>
            <extracomment>EM Marin</extracomment>
            <translation>EM Marin</translation>
        </message>
        <message id="kPanelFormat1">
            <source>Wiegand 26 bit</source>
            <extracomment>Wiegand 26 bit</extracomment>
            <translation>Wiegand 26 bits</translation>
        </message>
        <message id="kPanelFormat2">
            <source>Dallas</source>
            <extracomment>Dallas</extracomment>
            <translation>Dallas</translation>
        </message>
        <message id="kPanelSummerMode">
            <source>Tryb</source>
            <extracomment>Mode</extracomment>
            <translation>Modo</translation>
        </message>
        <message id="kPanelSummerModeFirst">
            <source>Bez korekty</source>
            <extracomment>No correction</extracomment>
            <translation>Sin corrección</translation>
        </message>
        <message id="kPanelSummerMode1">
            <source>Według zasad UE</source>
            <extracomment>By EU rules</extracomment>
            <translation>Según las normas de la UE</translation>
        </message>
        <message id="kPanelSummerMode2">
            <source>O jedną godzinę według dat</source>
            <extracomment>By one hour on dates</extracomment>
            <translation>Una hora según fechas</translation>
        </message>
        <message id="kPanelSummerMode3">
            <source>O dwie godziny według dat</source>
            <extracomment>By two hours on dates</extracomment>
            <translation>Dos horas según fechas</translation>
        </message>
        <message id="kPanelSummerStart">
            <source>Początek (dd.mm)</source>
            <extracomment>Start (dd.mm)</extracomment>
            <translation>Inicio (dd.mm)</translation>
        </message>
        <message id="kPanelSummerEnd">
            <source>Koniec (dd.mm)</source>
            <extracomment>End (dd.mm)</extracomment>
            <translation>Fin (dd.mm)</translation>
        </message>
        <message id="kPanelInputItemFormat">
            <source>%00.2d:%s</source>
            <extracomment>%00.2d:%s</extracomment>
            <translation>%00.2d:%s</translation>
        </message>
        <message id="kPanelInputTypeFirst">
            <source>Niewykorzystane</source>
            <extracomment>Disabled</extracomment>
            <translation>Sin usar</translation>
        </message>
        <message id="kPanelInputType1">
            <source>Czujnik otwarcia drzwi</source>
            <extracomment>Door status control</extracomment>
            <translation>Sensor de apertura de puerta</translation>
        </message>
        <message id="kPanelInputType2">
            <source>Przycisk otwarcia</source>
            <extracomment>Unlock button</extracomment>
            <translation>Pulsador de apertura</translation>
        </message>
        <message id="kPanelInputType3">
            <source>Odblokowanie przejścia</source>
            <extracomment>Door unblocking</extracomment>
            <translation>Desbloqueo del paso</translation>
        </message>
        <message id="kPanelInputType4">
            <source>Zablokowanie przejścia</source>
            <extracomment>Door blocking</extracomment>
            <translation>Bloqueo del paso</translation>
        </message>
        <message id="kPanelInputType5">
            <source>Czujnik śluzy</source>
            <extracomment>Sluice configuration</extracomment>
            <translation>Sensor de esclusa</translation>
        </message>
        <message id="kPanelInputType6">
            <source>Pożar - odblokowanie przejścia</source>
            <extracomment>Fire - unblock door</extracomment>
            <translation>Incendio - desbloqueo del paso</translation>
        </message>
        <message id="kPanelInputType7">
            <source>Alarm - zablokowanie przejścia</source>
            <extracomment>Alarm - block door</extracomment>
            <translation>Alarma - bloqueo del paso</translation>
        </message>
        <message id="kPanelInputType8">
            <source>Sygnał dzwonka</source>
            <extracomment>Bell signal</extracomment>
            <translation>Señal de timbre</translation>
        </message>
        <message id="kPanelInputType9">
            <source>Informacja 1</source>
            <extracomment>Information 1</extracomment>
            <translation>Información 1</translation>
        </message>
        <message id="kPanelInputType10">
            <source>Informacja 2</source>
            <extracomment>Information 2</extracomment>
            <translation>Información 2</translation>
        </message>
        <message id="kPanelInputType11">
            <source>Informacja 3</source>
            <extracomment>Information 3</extracomment>
            <translation>Información 3</translation>
        </message>
        <message id="kPanelInputType12">
            <source>Informacja 4</source>
            <extracomment>Information 4</extracomment>
            <translation>Información 4</translation>
        </message>
        <message id="kPanelAdditional">
            <source>Opcje dodatkowe</source>
            <extracomment>Additional options</extracomment>
            <translation>Opciones adicionales</translation>
        </message>
        <message id="kPanelWeekly">
            <source>Harmonogram tygodniowy</source>
            <extracomment>Weekly schedule</extracomment>
            <translation>Horario semanal</translation>
        </message>
        <message id="kPanelWeeklyItem">
            <source>%d: %s</source>
            <extracomment>%d: %s</extracomment>
            <translation>%d: %s</translation>
        </message>
        <message id="kCompareOptionN">
            <source>Opcja %s</source>
            <extracomment>Option %s</extracomment>
            <translation>Opción %s</translation>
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
            <translation>Administrador</translation>
        </message>
        <message id="kUsrDefaultModuleName">
            <source>Użytk.    %00000.5d</source>
            <extracomment>User   %00000.5d </extracomment>
            <translation>Usu.    %00000.5d</translation>
        </message>
        <message id="kUsrLimitReached">
            <source>Nie można dodać użytkownika.Przekroczono limit użytkowników.</source>
            <extracomment>Cannot add a user.
The user limit has been reached.</extracomment>
            <translation>No se puede añadir el usuario.
Se ha superado el límite de usuarios.</translation>
        </message>
        <message id="kUsrNewGroupName">
            <source>Nowa grupa </source>
            <extracomment>New group </extracomment>
            <translation>Nuevo grupo </translation>
        </message>
        <message id="kUsrAlreadyExists">
            <source>W systemie już istnieje użytkownik %s%s!</source>
            <extracomment>The user %s%s already exists in the system!</extracomment>
            <translation>¡El usuario %s%s ya existe en el sistema!</translation>
        </message>
        <message id="kUsrSaveData">
            <source>Czy zapisać dane?</source>
            <extracomment>Save data?</extracomment>
            <translation>¿Guardar los datos?</translation>
        </message>
        <message id="kUsrWarning">
            <source>Uwaga!</source>
            <extracomment>Warning!</extracomment>
            <translation>¡Atención!</translation>
        </message>
        <message id="kUsrCsvNoHeader">
            <source>Plik nie zawiera wiersza nagłówka</source>
            <extracomment>The file has no header row</extracomment>
            <translation>El archivo no contiene la fila de encabezado</translation>
        </message>
        <message id="kUsrCsvUnknownColumn">
            <source>Nieznana kolumna &quot;%s&quot;</source>
            <extracomment>Unknown column &quot;%s&quot;</extracomment>
            <translation>Columna desconocida &quot;%s&quot;</translation>
        </message>
        <message id="kUsrCsvDuplicateColumn">
            <source>Kolumna &quot;%s&quot; występuje dwa razy</source>
            <extracomment>The column &quot;%s&quot; appears twice</extracomment>
            <translation>La columna &quot;%s&quot; aparece dos veces</translation>
        </message>
        <message id="kUsrCsvTooManyCells">
            <source>Więcej komórek niż kolumn nagłówka</source>
            <extracomment>More cells than header columns</extracomment>
            <translation>Más celdas que columnas en el encabezado</translation>
        </message>
        <message id="kUsrCsvNotUtf8">
            <source>Tekst nie jest w kodowaniu UTF-8</source>
            <extracomment>The text is not in UTF-8 encoding</extracomment>
            <translation>El texto no está codificado en UTF-8</translation>
        </message>
        <message id="kUsrCsvBadId">
            <source>Niepoprawny identyfikator &quot;%s&quot; (1-65534)</source>
            <extracomment>Invalid identifier &quot;%s&quot; (1-65534)</extracomment>
            <translation>Identificador incorrecto &quot;%s&quot; (1-65534)</translation>
        </message>
        <message id="kUsrCsvIdRepeated">
            <source>Użytkownik %d występuje we wcześniejszym wierszu %d</source>
            <extracomment>User %d appears in the earlier row %d</extracomment>
            <translation>El usuario %d aparece en la fila anterior %d</translation>
        </message>
        <message id="kUsrCsvCodeLength">
            <source>Kod musi mieć od 4 do 12 cyfr</source>
            <extracomment>Code should be 4 - 12 digits length</extracomment>
            <translation>El código debe tener de 4 a 12 cifras</translation>
        </message>
        <message id="kUsrCsvMixedSeparators">
            <source>Wiersz rozdzielony znakiem &quot;%s&quot;, a nagłówek znakiem &quot;%s&quot;</source>
            <extracomment>Row separated by &quot;%s&quot;, but the header by &quot;%s&quot;</extracomment>
            <translation>Fila separada por &quot;%s&quot;, pero el encabezado por &quot;%s&quot;</translation>
        </message>
        <message id="kUsrCsvCardFormat">
            <source>Niepoprawny numer karty &quot;%s&quot; (10 cyfr szesnastkowych, &quot;*&quot; przed pastylką)</source>
            <extracomment>Invalid card number &quot;%s&quot; (10 hexadecimal digits, &quot;*&quot; before an iButton)</extracomment>
            <translation>Número de tarjeta incorrecto &quot;%s&quot; (10 cifras hexadecimales, &quot;*&quot; delante de un iButton)</translation>
        </message>
        <message id="kUsrCsvCardHeld">
            <source>Karta %s należy już do użytkownika %d</source>
            <extracomment>The card %s already belongs to user %d</extracomment>
            <translation>La tarjeta %s ya pertenece al usuario %d</translation>
        </message>
        <message id="kUsrCsvCardEarlier">
            <source>Karta %s występuje we wcześniejszym wierszu %d</source>
            <extracomment>The card %s appears in the earlier row %d</extracomment>
            <translation>La tarjeta %s aparece en la fila anterior %d</translation>
        </message>
        <message id="kUsrCsvCodeHeld">
            <source>Kod należy już do użytkownika %d</source>
            <extracomment>The code already belongs to user %d</extracomment>
            <translation>El código ya pertenece al usuario %d</translation>
        </message>
        <message id="kUsrCsvCodeEarlier">
            <source>Kod występuje we wcześniejszym wierszu %d</source>
            <extracomment>The code appears in the earlier row %d</extracomment>
            <translation>El código aparece en la fila anterior %d</translation>
        </message>
        <message id="kUsrCsvNameHeld">
            <source>Nazwa &quot;%s&quot; należy już do użytkownika %d</source>
            <extracomment>The name &quot;%s&quot; already belongs to user %d</extracomment>
            <translation>El nombre &quot;%s&quot; ya pertenece al usuario %d</translation>
        </message>
        <message id="kUsrCsvNameEarlier">
            <source>Nazwa &quot;%s&quot; występuje we wcześniejszym wierszu %d</source>
            <extracomment>The name &quot;%s&quot; appears in the earlier row %d</extracomment>
            <translation>El nombre &quot;%s&quot; aparece en la fila anterior %d</translation>
        </message>
        <message id="kUsrCsvUnknownModule">
            <source>Nieznany moduł &quot;%s&quot;</source>
            <extracomment>Unknown module &quot;%s&quot;</extracomment>
            <translation>Módulo desconocido &quot;%s&quot;</translation>
        </message>
        <message id="kUsrCsvUnknownGroup">
            <source>Nieznana grupa &quot;%s&quot;</source>
            <extracomment>Unknown group &quot;%s&quot;</extracomment>
            <translation>Grupo desconocido &quot;%s&quot;</translation>
        </message>
        <message id="kUsrCsvUnknownSchedule">
            <source>Nieznany schemat tygodniowy &quot;%s&quot;</source>
            <extracomment>Unknown weekly schedule &quot;%s&quot;</extracomment>
            <translation>Horario semanal desconocido &quot;%s&quot;</translation>
        </message>
        <message id="kUsrCsvBadRights">
            <source>Niepoprawne uprawnienia &quot;%s&quot; (litery A, P, K)</source>
            <extracomment>Invalid rights &quot;%s&quot; (letters A, P, K)</extracomment>
            <translation>Permisos incorrectos &quot;%s&quot; (letras A, P, K)</translation>
        </message>
        <message id="kUsrCsvBadLimit">
            <source>Niepoprawny limit wejść &quot;%s&quot; (0-254 lub &quot;-&quot;)</source>
            <extracomment>Invalid entry limit &quot;%s&quot; (0-254 or &quot;-&quot;)</extracomment>
            <translation>Límite de entradas incorrecto &quot;%s&quot; (0-254 o &quot;-&quot;)</translation>
        </message>
        <message id="kUsrCsvAdminFixed">
            <source>Użytkownikowi 00001 nie można odebrać obecności ani uprawnień A i K</source>
            <extracomment>User 00001 cannot lose presence nor the rights A and K</extracomment>
            <translation>Al usuario 00001 no se le puede quitar la presencia ni los permisos A y K</translation>
        </message>
        <message id="kUsrCsvListFull">
            <source>Przekroczono limit użytkowników</source>
            <extracomment>The user limit has been reached</extracomment>
            <translation>Se ha superado el límite de usuarios</translation>
        </message>
        <message id="kUsrCsvEmptyName">
            <source>Niepoprawna nazwa uzytkownika</source>
            <extracomment>Incorrect user name</extracomment>
            <translation>Nombre de usuario incorrecto</translation>
        </message>
        <message id="kUsrCsvUnclosedQuote">
            <source>Niezamknięty cudzysłów</source>
            <extracomment>Unclosed quotation mark</extracomment>
            <translation>Comillas sin cerrar</translation>
        </message>
        <message id="kUsrCsvAdminGroup">
            <source>Użytkownik 00001 nie może należeć do grupy</source>
            <extracomment>User 00001 cannot belong to a group</extracomment>
            <translation>El usuario 00001 no puede pertenecer a un grupo</translation>
        </message>
        <message id="kUsrCliRemoved">
            <source>Użytkownik %d usunięty</source>
            <extracomment>User %d removed</extracomment>
            <translation>Usuario %d eliminado</translation>
        </message>
        <message id="kUsrCliWithdrawn">
            <source>Użytkownik %d zostanie usunięty z modułów przy zapisie</source>
            <extracomment>User %d will be removed from the modules at the next write</extracomment>
            <translation>El usuario %d se eliminará de los módulos en la próxima escritura</translation>
        </message>
        <message id="kUsrCliAdminKept">
            <source>Użytkownika 00001 nie można usunąć</source>
            <extracomment>User 00001 cannot be removed</extracomment>
            <translation>El usuario 00001 no se puede eliminar</translation>
        </message>
        <message id="kUsrCliNoUser">
            <source>Brak użytkownika %d</source>
            <extracomment>No user %d</extracomment>
            <translation>No existe el usuario %d</translation>
        </message>
        <message id="kUsrCliAdded">
            <source>Dodano użytkownika %d</source>
            <extracomment>User %d added</extracomment>
            <translation>Usuario %d añadido</translation>
        </message>
        <message id="kUsrCliImportRefused">
            <source>Import przerwany: %d błędny wiersz, plik nie został zmieniony|Import przerwany: %d błędne wiersze, plik nie został zmieniony|Import przerwany: %d błędnych wierszy, plik nie został zmieniony</source>
            <extracomment>Import stopped: %d faulty row, the file was not changed|Import stopped: %d faulty rows, the file was not changed</extracomment>
            <translation>Importación detenida: %d fila errónea, el archivo no se ha modificado|Importación detenida: %d filas erróneas, el archivo no se ha modificado</translation>
        </message>
        <message id="kUsrCliImported">
            <source>Zaimportowano: dodanych %d, zmienionych %d, bez zmian %d</source>
            <extracomment>Imported: %d added, %d changed, %d unchanged</extracomment>
            <translation>Importado: %d añadidos, %d cambiados, %d sin cambios</translation>
        </message>
        <message id="kUsrCliDryRun">
            <source>Podgląd: dodanych %d, zmienionych %d, bez zmian %d (nic nie zapisano)</source>
            <extracomment>Preview: %d added, %d changed, %d unchanged (nothing saved)</extracomment>
            <translation>Vista previa: %d añadidos, %d cambiados, %d sin cambios (no se ha guardado nada)</translation>
        </message>
        <message id="kUfCsv">
            <source>CSV</source>
            <extracomment>CSV</extracomment>
            <translation>CSV</translation>
        </message>
        <message id="kUfCsvImport">
            <source>Import użytkowników z pliku CSV...</source>
            <extracomment>Import users from a CSV file...</extracomment>
            <translation>Importar usuarios de un archivo CSV...</translation>
        </message>
        <message id="kUfCsvExport">
            <source>Eksport użytkowników do pliku CSV...</source>
            <extracomment>Export users to a CSV file...</extracomment>
            <translation>Exportar usuarios a un archivo CSV...</translation>
        </message>
        <message id="kUfCsvFilter">
            <source>Pliki CSV (*.csv)</source>
            <extracomment>CSV files (*.csv)</extracomment>
            <translation>Archivos CSV (*.csv)</translation>
        </message>
        <message id="kUfImportTitle">
            <source>Import użytkowników: podgląd</source>
            <extracomment>Users import: preview</extracomment>
            <translation>Importación de usuarios: vista previa</translation>
        </message>
        <message id="kUfImportApply">
            <source>Importuj</source>
            <extracomment>Import</extracomment>
            <translation>Importar</translation>
        </message>
        <message id="kUfImportErrors">
            <source>%d wiersz z błędem: nic nie zostanie zaimportowane, popraw plik i wczytaj go ponownie|%d wiersze z błędami: nic nie zostanie zaimportowane, popraw plik i wczytaj go ponownie|%d wierszy z błędami: nic nie zostanie zaimportowane, popraw plik i wczytaj go ponownie</source>
            <extracomment>%d row with an error: nothing will be imported, correct the file and load it again|%d rows with errors: nothing will be imported, correct the file and load it again</extracomment>
            <translation>%d fila con error: no se importará nada, corrija el archivo y vuelva a cargarlo|%d filas con errores: no se importará nada, corrija el archivo y vuelva a cargarlo</translation>
        </message>
        <message id="kUfCsvCannotRead">
            <source>Nie można odczytać pliku %s</source>
            <extracomment>The file %s cannot be read</extracomment>
            <translation>No se puede leer el archivo %s</translation>
        </message>
        <message id="kUfCsvCannotWrite">
            <source>Nie można zapisać pliku %s</source>
            <extracomment>The file %s cannot be written</extracomment>
            <translation>No se puede escribir el archivo %s</translation>
        </message>
        <message id="kUsrCsvLineAdd">
            <source>wiersz %d: dodanie użytkownika %d%s</source>
            <extracomment>row %d: adding user %d%s</extracomment>
            <translation>fila %d: alta del usuario %d%s</translation>
        </message>
        <message id="kUsrCsvLineUpdate">
            <source>wiersz %d: zmiana użytkownika %d: %s</source>
            <extracomment>row %d: changing user %d: %s</extracomment>
            <translation>fila %d: cambio del usuario %d: %s</translation>
        </message>
        <message id="kUsrCsvLineUnchanged">
            <source>wiersz %d: użytkownik %d bez zmian</source>
            <extracomment>row %d: user %d unchanged</extracomment>
            <translation>fila %d: usuario %d sin cambios</translation>
        </message>
        <message id="kUsrCsvLineError">
            <source>wiersz %d: błąd: %s</source>
            <extracomment>row %d: error: %s</extracomment>
            <translation>fila %d: error: %s</translation>
        </message>
        <message id="kUsrCliIdTaken">
            <source>Użytkownik %d już istnieje</source>
            <extracomment>User %d already exists</extracomment>
            <translation>El usuario %d ya existe</translation>
        </message>
        <message id="kUsrCsvLedgerHeld">
            <source>Nr księgowy %s należy już do użytkownika %d</source>
            <extracomment>The ledger number %s already belongs to user %d</extracomment>
            <translation>El n.º contable %s ya pertenece al usuario %d</translation>
        </message>
        <message id="kUsrCsvLedgerEarlier">
            <source>Nr księgowy %s występuje we wcześniejszym wierszu %d</source>
            <extracomment>The ledger number %s appears in the earlier row %d</extracomment>
            <translation>El n.º contable %s aparece en la fila anterior %d</translation>
        </message>
        <message id="kRdTitle">
            <source>Czytanie karty/pastylki</source>
            <extracomment>Card/iButton reading</extracomment>
            <translation>Lectura de tarjeta/iButton</translation>
        </message>
        <message id="kRdSourceCard">
            <source>Wprowadź nr karty</source>
            <extracomment>Enter the card number</extracomment>
            <translation>Introduzca el n.º de tarjeta</translation>
        </message>
        <message id="kRdSourceIButton">
            <source>Wprowadź nr pastylki</source>
            <extracomment>Enter the iButton number</extracomment>
            <translation>Introduzca el n.º de iButton</translation>
        </message>
        <message id="kRdSourceConverter">
            <source>Konwerter USB &lt;--&gt; RS485</source>
            <extracomment>Converter USB &lt;--&gt; RS 485</extracomment>
            <translation>Convertidor USB &lt;--&gt; RS485</translation>
        </message>
        <message id="kRdHelpStart">
            <source>Wybierz czytnik i naciśnij klawisz Odczyt</source>
            <extracomment>Select reader and press READ button</extracomment>
            <translation>Seleccione el lector y pulse el botón Leer</translation>
        </message>
        <message id="kRdPresent">
            <source>Przyłóż kartę/pastylkę do czytnika</source>
            <extracomment>Enter the card/iButton to the reader</extracomment>
            <translation>Acerque la tarjeta/iButton al lector</translation>
        </message>
        <message id="kRdNoReader">
            <source>Brak czytnika kart</source>
            <extracomment>The card reader not connect to converter USB &lt;--&gt; RS 485</extracomment>
            <translation>No hay lector de tarjetas</translation>
        </message>
        <message id="kRdTimePresent">
            <source>Upłynął czas na przyłożenie karty/pastylki</source>
            <extracomment>Time for card/iButton entering has passed</extracomment>
            <translation>Se agotó el tiempo para acercar la tarjeta/iButton</translation>
        </message>
        <message id="kRdCardTaken">
            <source>Karta już jest obecna w systemie Użytkownik :%s id:%00000.5d</source>
            <extracomment>The card is already present in the system
 User :%s id:%00000.5d</extracomment>
            <translation>La tarjeta ya está en el sistema
 Usuario :%s id:%00000.5d</translation>
        </message>
        <message id="kRdRemoveCard">
            <source>Cofnij kartę </source>
            <extracomment>Remove card</extracomment>
            <translation>Retire la tarjeta </translation>
        </message>
        <message id="kRdRemoveIButton">
            <source>Cofnij pastylkę </source>
            <extracomment>Remove the iButton</extracomment>
            <translation>Retire el iButton </translation>
        </message>
        <message id="kRdTimeRemove">
            <source>Upłynął czas na cofnięcie karty/pastylki</source>
            <extracomment>Time for card/iButton removing has passed</extracomment>
            <translation>Se agotó el tiempo para retirar la tarjeta/iButton</translation>
        </message>
        <message id="kRdAgainIButton">
            <source>Przyłóż pastylkę ponownie %s %s</source>
            <extracomment>Enter the iButton again %s %s</extracomment>
            <translation>Acerque de nuevo el iButton %s %s</translation>
        </message>
        <message id="kRdAgainCard">
            <source>Przyłóż kartę ponownie %s %s</source>
            <extracomment>Place card again %s %s</extracomment>
            <translation>Acerque de nuevo la tarjeta %s %s</translation>
        </message>
        <message id="kRdToDallas">
            <source>do czytnika Dallas</source>
            <extracomment>to the Dallas iButton reader</extracomment>
            <translation>al lector Dallas</translation>
        </message>
        <message id="kRdToHead">
            <source>do głowicy</source>
            <extracomment>to the reader</extracomment>
            <translation>al cabezal</translation>
        </message>
        <message id="kRdToTerminal">
            <source>do terminala</source>
            <extracomment>to the terminal</extracomment>
            <translation>al terminal</translation>
        </message>
        <message id="kRdToWiegand">
            <source>do czytnika Wiegand</source>
            <extracomment>to the Wiegand reader</extracomment>
            <translation>al lector Wiegand</translation>
        </message>
        <message id="kRdCardOk">
            <source>Karta może być dodana</source>
            <extracomment>Card may be added</extracomment>
            <translation>La tarjeta se puede añadir</translation>
        </message>
        <message id="kRdIButtonOk">
            <source>Pastylka może być dodana</source>
            <extracomment>iButton can be added</extracomment>
            <translation>El iButton se puede añadir</translation>
        </message>
        <message id="kRdOtherCard">
            <source>Przyłożono inną kartę/pastylkę</source>
            <extracomment>Incorrect card/iButton has been entered</extracomment>
            <translation>Se ha acercado otra tarjeta/iButton</translation>
        </message>
        <message id="kRdUnknownCard">
            <source>Nieznana karta</source>
            <extracomment>Unknown card</extracomment>
            <translation>Tarjeta desconocida</translation>
        </message>
        <message id="kRdUnknownIButton">
            <source>Nieznana pastylka</source>
            <extracomment>Unknown iButton</extracomment>
            <translation>iButton desconocido</translation>
        </message>
        <message id="kRdRead">
            <source>Odczyt</source>
            <extracomment>Read</extracomment>
            <translation>Leer</translation>
        </message>
        <message id="kRdCancel">
            <source>Anuluj</source>
            <extracomment>Cancel</extracomment>
            <translation>Cancelar</translation>
        </message>
        <message id="kRdConfirm">
            <source>Zatwierdź</source>
            <extracomment>Confirm</extracomment>
            <translation>Confirmar</translation>
        </message>
        <message id="kRdRepeat">
            <source>Powtórz</source>
            <extracomment>Repeat</extracomment>
            <translation>Repetir</translation>
        </message>
        <message id="kRdSilent">
            <source>Moduł %d nie odpowiada</source>
            <extracomment>Module %d does not answer</extracomment>
            <translation>El módulo %d no responde</translation>
        </message>
        <message id="kRdJobRunning">
            <source>Odczyt niemożliwy: trwa przesyłanie danych do modułów</source>
            <extracomment>Reading impossible: data are being sent to the modules</extracomment>
            <translation>Lectura imposible: se están enviando datos a los módulos</translation>
        </message>
        <message id="kRdEmptyId">
            <source>Identyfikator złożony z samych 00 lub FF nie jest kartą</source>
            <extracomment>An identifier of only 00 or FF is no card</extracomment>
            <translation>Un identificador formado solo por 00 o FF no es una tarjeta</translation>
        </message>
        <message id="kRdLinkBusy">
            <source>Port jest używany przez inne okno</source>
            <extracomment>The port is used by another window</extracomment>
            <translation>El puerto está siendo usado por otra ventana</translation>
        </message>
        <message id="kRdPortClosed">
            <source>Port nie jest otwarty</source>
            <extracomment>The port is not open</extracomment>
            <translation>El puerto no está abierto</translation>
        </message>
        <message id="kRdConverterSilent">
            <source>Konwerter USB &lt;--&gt; RS485 nie odpowiada</source>
            <extracomment>The USB &lt;--&gt; RS485 converter does not answer</extracomment>
            <translation>El convertidor USB &lt;--&gt; RS485 no responde</translation>
        </message>
        <message id="kRdSource">
            <source>Czytnik</source>
            <extracomment>Reader</extracomment>
            <translation>Lector</translation>
        </message>
        <message id="kRdIdentifier">
            <source>Identyfikator</source>
            <extracomment>Identifier</extracomment>
            <translation>Identificador</translation>
        </message>
        <message id="kPhAddHint">
            <source>Dodanie fotografii użytkownika</source>
            <extracomment>Adding user's picture</extracomment>
            <translation>Añadir la foto del usuario</translation>
        </message>
        <message id="kPhDeleteHint">
            <source>Usunięcie fotografii użytkownika</source>
            <extracomment>Deleting user's picture</extracomment>
            <translation>Eliminar la foto del usuario</translation>
        </message>
        <message id="kPhFileError">
            <source>Błąd otwarcia pliku graficznego!Plik uszkodzony lub nieobługiwany format.</source>
            <extracomment>Error opening the image file!
The file is damaged or its format is not supported.</extracomment>
            <translation>¡Error al abrir el archivo de imagen!
El archivo está dañado o su formato no es compatible.</translation>
        </message>
        <message id="kPhCameraTitle">
            <source>Fotografia użytkownika</source>
            <extracomment>User picture</extracomment>
            <translation>Foto del usuario</translation>
        </message>
        <message id="kPhNoCamera">
            <source>Nie można uruchomić kamery!Sprawdź połączenia kablowe i zainstalowane sterowniki urządzenia.</source>
            <extracomment>Cannot start the camera!
Check the cables and the installed device drivers.</extracomment>
            <translation>¡No se puede iniciar la cámara!
Compruebe los cables y los controladores instalados del dispositivo.</translation>
        </message>
        <message id="kPhVideoSettings">
            <source>Ustawienia wideo</source>
            <extracomment>Video settings</extracomment>
            <translation>Ajustes de vídeo</translation>
        </message>
        <message id="kPhCameraSettings">
            <source>Ustawienia kamery</source>
            <extracomment>Camera settings</extracomment>
            <translation>Ajustes de la cámara</translation>
        </message>
        <message id="kPhScaling">
            <source>Skalowanie</source>
            <extracomment>Scaling</extracomment>
            <translation>Escalado</translation>
        </message>
        <message id="kPhTakePhoto">
            <source>Zrób fotografię</source>
            <extracomment>Make a photo</extracomment>
            <translation>Hacer una foto</translation>
        </message>
        <message id="kPhCropping">
            <source>Kadrowanie</source>
            <extracomment>Cropping</extracomment>
            <translation>Recorte</translation>
        </message>
        <message id="kPhOk">
            <source>OK</source>
            <extracomment>OK</extracomment>
            <translation>Aceptar</translation>
        </message>
        <message id="kPhCancel">
            <source>Anuluj</source>
            <extracomment>Cancel</extracomment>
            <translation>Cancelar</translation>
        </message>
        <message id="kPhApply">
            <source>Zastosuj</source>
            <extracomment>Apply</extracomment>
            <translation>Aplicar</translation>
        </message>
        <message id="kPhPathTooLong">
            <source>Ścieżka pliku fotografii jest dłuższa niż 255 bajtów</source>
            <extracomment>The photo file path is longer than 255 bytes</extracomment>
            <translation>La ruta del archivo de la foto supera los 255 bytes</translation>
        </message>
        <message id="kPhPathCodePage">
            <source>Ścieżka pliku fotografii zawiera znaki spoza strony kodowej</source>
            <extracomment>The photo file path holds characters outside the code page</extracomment>
            <translation>La ruta del archivo de la foto contiene caracteres fuera de la página de códigos</translation>
        </message>
        <message id="kPhFilterJpeg">
            <source>JPEG Image File (*.jpg)</source>
            <extracomment>JPEG Image File (*.jpg)</extracomment>
            <translation>Imagen JPEG (*.jpg)</translation>
        </message>
        <message id="kPhFilterBmp">
            <source>Bitmaps (*.bmp)</source>
            <extracomment>Bitmaps (*.bmp)</extracomment>
            <translation>Mapas de bits (*.bmp)</translation>
        </message>
        <message id="kPhOpenFilter">
            <source>Obrazy (*.jpg *.jpeg *.bmp *.png)</source>
            <extracomment>Images (*.jpg *.jpeg *.bmp *.png)</extracomment>
            <translation>Imágenes (*.jpg *.jpeg *.bmp *.png)</translation>
        </message>
        <message id="kPhCameraHint">
            <source>Fotografia z kamery</source>
            <extracomment>Photo from the camera</extracomment>
            <translation>Foto desde la cámara</translation>
        </message>
        <message id="kUsrSyncTitle">
            <source>Synchronizacja użytkowników</source>
            <extracomment>Users synchronization</extracomment>
            <translation>Sincronización de usuarios</translation>
        </message>
        <message id="kUsrSyncStart">
            <source>Odczyt użytkowników zmienionych w modułach</source>
            <extracomment>Reading the users changed in the modules</extracomment>
            <translation>Lectura de los usuarios cambiados en los módulos</translation>
        </message>
        <message id="kUsrSyncSummary">
            <source>%s: odczytano %d, dodano %d, zmieniono %d, bez zmian %d</source>
            <extracomment>%s: %d read, %d added, %d changed, %d unchanged</extracomment>
            <translation>%s: leídos %d, añadidos %d, cambiados %d, sin cambios %d</translation>
        </message>
        <message id="kUsrSyncSkipped">
            <source>%s: pominięto %d użytkowników: przekroczono limit użytkowników</source>
            <extracomment>%s: %d users skipped: the user limit has been reached</extracomment>
            <translation>%s: %d usuarios omitidos: se ha superado el límite de usuarios</translation>
        </message>
        <message id="kUsrSyncReadError">
            <source>%s: błąd odczytu użytkowników</source>
            <extracomment>%s: error reading the users</extracomment>
            <translation>%s: error al leer los usuarios</translation>
        </message>
        <message id="kUsrSyncRenumberError">
            <source>%s: nie wysłano nowego numeru użytkownika %d</source>
            <extracomment>%s: the new number of user %d was not sent</extracomment>
            <translation>%s: no se envió el nuevo número del usuario %d</translation>
        </message>
        <message id="kUsrSyncEraseError">
            <source>%s: nie skasowano mapy zmienionych użytkowników</source>
            <extracomment>%s: the map of changed users was not erased</extracomment>
            <translation>%s: no se borró el mapa de usuarios cambiados</translation>
        </message>
        <message id="kUsrSyncCancelled">
            <source>%s: synchronizacja przerwana, nic nie dołączono</source>
            <extracomment>%s: synchronisation interrupted, nothing added</extracomment>
            <translation>%s: sincronización interrumpida, no se ha añadido nada</translation>
        </message>
        <message id="kUsrSyncEnd">
            <source>Koniec synchronizacji użytkowników</source>
            <extracomment>End of user synchronisation</extracomment>
            <translation>Fin de la sincronización de usuarios</translation>
        </message>
        <message id="kUsrSyncWriteQueued">
            <source>Zmienieni użytkownicy zostaną zapisani do pozostałych modułów</source>
            <extracomment>The changed users will be written to the other modules</extracomment>
            <translation>Los usuarios cambiados se escribirán en los demás módulos</translation>
        </message>
        <message id="kUsrSyncRenumbered">
            <source>%s: użytkownik %s otrzymał numer %d</source>
            <extracomment>%s: user %s got the number %d</extracomment>
            <translation>%s: el usuario %s recibió el número %d</translation>
        </message>
        <message id="kUsrCreateStopped">
            <source>Utworzono %d z %d użytkowników: przekroczono limit użytkowników.</source>
            <extracomment>%d of %d users created: the user limit has been reached.</extracomment>
            <translation>Creados %d de %d usuarios: se ha superado el límite de usuarios.</translation>
        </message>
        <message id="kUsrCreateDefaults">
            <source>Opcje domyślne</source>
            <extracomment>Set default</extracomment>
            <translation>Predeterminado</translation>
        </message>
        <message id="kUsrStateSynced">
            <source>zsynchronizowany</source>
            <extracomment>synchronised</extracomment>
            <translation>sincronizado</translation>
        </message>
        <message id="kUsrStateToAdd">
            <source>do dodania</source>
            <extracomment>to be added</extracomment>
            <translation>por añadir</translation>
        </message>
        <message id="kUsrStateEdit">
            <source>edycja</source>
            <extracomment>edit</extracomment>
            <translation>edición</translation>
        </message>
        <message id="kUsrStateToRemove">
            <source>do usunięcia</source>
            <extracomment>to be removed</extracomment>
            <translation>por eliminar</translation>
        </message>
        <message id="kUsrStateWithdrawn">
            <source>wycofany</source>
            <extracomment>withdrawn</extracomment>
            <translation>retirado</translation>
        </message>
        <message id="kUsrStateOther">
            <source>stan %d</source>
            <extracomment>state %d</extracomment>
            <translation>estado %d</translation>
        </message>
        <message id="kUsrCliSyncSaved">
            <source>Zapisano plik konfiguracji</source>
            <extracomment>Configuration file saved</extracomment>
            <translation>Archivo de configuración guardado</translation>
        </message>
        <message id="kUsrCliSyncNoModule">
            <source>Brak modułu %d w konfiguracji</source>
            <extracomment>No module %d in the configuration</extracomment>
            <translation>No existe el módulo %d en la configuración</translation>
        </message>
        <message id="kUsrCliSyncWriting">
            <source>Zapis użytkowników do pozostałych modułów</source>
            <extracomment>Writing the users to the other modules</extracomment>
            <translation>Escritura de los usuarios en los demás módulos</translation>
        </message>
        <message id="kUfCaption">
            <source>Użytkownicy</source>
            <extracomment>Users</extracomment>
            <translation>Usuarios</translation>
        </message>
        <message id="kUfAll">
            <source>Wszyscy</source>
            <extracomment>All</extracomment>
            <translation>Todos</translation>
        </message>
        <message id="kUfNoGroup">
            <source>Nieprzypisani do grup</source>
            <extracomment>Not assigned to groups</extracomment>
            <translation>Sin grupo asignado</translation>
        </message>
        <message id="kUfGroups">
            <source>Grupy</source>
            <extracomment>Groups</extracomment>
            <translation>Grupos</translation>
        </message>
        <message id="kUfFilter">
            <source>Filtr</source>
            <extracomment>Filter</extracomment>
            <translation>Filtro</translation>
        </message>
        <message id="kUfTitleAll">
            <source>Wszyscy użytkownicy systemu</source>
            <extracomment>All system users</extracomment>
            <translation>Todos los usuarios del sistema</translation>
        </message>
        <message id="kUfTitleNoGroup">
            <source>Użytkownicy z indywidualnymi parametrami</source>
            <extracomment>Users with individual parameters</extracomment>
            <translation>Usuarios con parámetros individuales</translation>
        </message>
        <message id="kUfTitleGroups">
            <source>Grupy użytkowników</source>
            <extracomment>User groups</extracomment>
            <translation>Grupos de usuarios</translation>
        </message>
        <message id="kUfTitleGroup">
            <source>Parametry grupy</source>
            <extracomment>Group parameters</extracomment>
            <translation>Parámetros del grupo</translation>
        </message>
        <message id="kUfTitleUser">
            <source>Dane użytkownika</source>
            <extracomment>User data</extracomment>
            <translation>Datos del usuario</translation>
        </message>
        <message id="kUfTitleFilter">
            <source>Filtr użytkowników systemu</source>
            <extracomment>System user filter</extracomment>
            <translation>Filtro de usuarios del sistema</translation>
        </message>
        <message id="kUfUsersNumber">
            <source>Liczba użytkowników</source>
            <extracomment>Users number</extracomment>
            <translation>Número de usuarios</translation>
        </message>
        <message id="kUfTabModules">
            <source>Moduły</source>
            <extracomment>Modules</extracomment>
            <translation>Módulos</translation>
        </message>
        <message id="kUfSurname">
            <source>Nazwisko</source>
            <extracomment>Surname</extracomment>
            <translation>Apellido</translation>
        </message>
        <message id="kUfFirstName">
            <source>Imię</source>
            <extracomment>First name</extracomment>
            <translation>Nombre</translation>
        </message>
        <message id="kUfName">
            <source>Nazwa</source>
            <extracomment>Name</extracomment>
            <translation>Nombre</translation>
        </message>
        <message id="kUfHintSurname">
            <source>Nazwisko użytkownika</source>
            <extracomment>The user's surname</extracomment>
            <translation>Apellido del usuario</translation>
        </message>
        <message id="kUfHintFirstName">
            <source>Imię użytkownika</source>
            <extracomment>The user's first name</extracomment>
            <translation>Nombre del usuario</translation>
        </message>
        <message id="kUfHintName">
            <source>Nazwa użytkownika (umieszczana w module)</source>
            <extracomment>User name (set in the module)</extracomment>
            <translation>Nombre de usuario (guardado en el módulo)</translation>
        </message>
        <message id="kUfId">
            <source>ID użytkownika</source>
            <extracomment>User ID</extracomment>
            <translation>ID de usuario</translation>
        </message>
        <message id="kUfLedger">
            <source>Nr księgowy</source>
            <extracomment>Ledger no.</extracomment>
            <translation>N.º contable</translation>
        </message>
        <message id="kUfDescription">
            <source>Opis</source>
            <extracomment>Description</extracomment>
            <translation>Descripción</translation>
        </message>
        <message id="kUfHasCard">
            <source>Użytkownik posiada kartę</source>
            <extracomment>The user has a card</extracomment>
            <translation>El usuario tiene tarjeta</translation>
        </message>
        <message id="kUfHasIButton">
            <source>Użytkownik posiada pastylkę</source>
            <extracomment>The user has an iButton</extracomment>
            <translation>El usuario tiene iButton</translation>
        </message>
        <message id="kUfNoCard">
            <source>Użytkownik nie ma karty/pastylki</source>
            <extracomment>The user has no card/iButton</extracomment>
            <translation>El usuario no tiene tarjeta/iButton</translation>
        </message>
        <message id="kUfCode">
            <source>Kod użytkownika</source>
            <extracomment>User code</extracomment>
            <translation>Código del usuario</translation>
        </message>
        <message id="kUfShowCode">
            <source>Pokaż</source>
            <extracomment>Show</extracomment>
            <translation>Mostrar</translation>
        </message>
        <message id="kUfGroup">
            <source>Grupa</source>
            <extracomment>Group</extracomment>
            <translation>Grupo</translation>
        </message>
        <message id="kUfIndividual">
            <source>Parametry indywidualne</source>
            <extracomment>Individual parameters</extracomment>
            <translation>Parámetros individuales</translation>
        </message>
        <message id="kUfGroupButton">
            <source>Grupuj</source>
            <extracomment>Group</extracomment>
            <translation>Agrupar</translation>
        </message>
        <message id="kUfMustChange">
            <source>Konieczność zmiany kodu</source>
            <extracomment>Necessity to change the access code</extracomment>
            <translation>Obligación de cambiar el código</translation>
        </message>
        <message id="kUfApply">
            <source>Zastosuj</source>
            <extracomment>Apply</extracomment>
            <translation>Aplicar</translation>
        </message>
        <message id="kUfCodeHit">
            <source>Trafienie w kod użytkownika</source>
            <extracomment>Recognition of user access code</extracomment>
            <translation>Acierto del código de usuario</translation>
        </message>
        <message id="kUfMustChangeLabel">
            <source>Użytkownik musi zmienić kod</source>
            <extracomment>User must change his code</extracomment>
            <translation>El usuario debe cambiar el código</translation>
        </message>
        <message id="kUfColAddress">
            <source>Adres</source>
            <extracomment>Address</extracomment>
            <translation>Dirección</translation>
        </message>
        <message id="kUfColPresent">
            <source>Obecny</source>
            <extracomment>Present</extracomment>
            <translation>Presente</translation>
        </message>
        <message id="kUfColSchedule">
            <source>Schemat</source>
            <extracomment>Schedule</extracomment>
            <translation>Horario</translation>
        </message>
        <message id="kUfColLimit">
            <source>Limit wejść</source>
            <extracomment>Entries limit</extracomment>
            <translation>Límite de entradas</translation>
        </message>
        <message id="kUfColStatus">
            <source>Status</source>
            <extracomment>Status</extracomment>
            <translation>Estado</translation>
        </message>
        <message id="kUfHintAddress">
            <source>Adres modułu</source>
            <extracomment>Module address</extracomment>
            <translation>Dirección del módulo</translation>
        </message>
        <message id="kUfHintPresent">
            <source>Użytkownik posiada/nie posiada uprawnienia dostępu</source>
            <extracomment>User is/is not authorized to access</extracomment>
            <translation>El usuario tiene/no tiene permiso de acceso</translation>
        </message>
        <message id="kUfHintModuleName">
            <source>Nazwa modułu</source>
            <extracomment>Module name</extracomment>
            <translation>Nombre del módulo</translation>
        </message>
        <message id="kUfHintSchedule">
            <source>Schemat tygodniowy przypisany do użytkownika</source>
            <extracomment>Weekly schedule assigned to the user</extracomment>
            <translation>Horario semanal asignado al usuario</translation>
        </message>
        <message id="kUfHintA">
            <source>Użytkownik posiada/nie posiada uprawnienia administratora</source>
            <extracomment>The user has/has not the administrator right</extracomment>
            <translation>El usuario tiene/no tiene el permiso de administrador</translation>
        </message>
        <message id="kUfHintP">
            <source>Użytkownik posiada/nie posiada uprawnienia przełączania</source>
            <extracomment>The user has/has not the switching right</extracomment>
            <translation>El usuario tiene/no tiene el permiso de conmutación</translation>
        </message>
        <message id="kUfHintK">
            <source>Użytkownik posiada/nie posiada uprawnienia zmiany kodu</source>
            <extracomment>The user has/has not the code change right</extracomment>
            <translation>El usuario tiene/no tiene el permiso de cambio de código</translation>
        </message>
        <message id="kUfHintLimit">
            <source>Maksymalna ilość wejść</source>
            <extracomment>Maximum amount of entries</extracomment>
            <translation>Número máximo de entradas</translation>
        </message>
        <message id="kUfAccess">
            <source>Dostęp</source>
            <extracomment>Access</extracomment>
            <translation>Acceso</translation>
        </message>
        <message id="kUfNoAccess">
            <source>Brak dostępu</source>
            <extracomment>Access denied</extracomment>
            <translation>Sin acceso</translation>
        </message>
        <message id="kUfLimitOff">
            <source>Wyłączony</source>
            <extracomment>Off</extracomment>
            <translation>Desactivado</translation>
        </message>
        <message id="kUfLimitEnd">
            <source>Wyłączenie</source>
            <extracomment>End</extracomment>
            <translation>Fin</translation>
        </message>
        <message id="kUfStateToAdd">
            <source>do dodania</source>
            <extracomment>to be added</extracomment>
            <translation>por añadir</translation>
        </message>
        <message id="kUfStateEdit">
            <source>edycja</source>
            <extracomment>edit</extracomment>
            <translation>edición</translation>
        </message>
        <message id="kUfStateToRemove">
            <source>do usunięcia</source>
            <extracomment>to be removed</extracomment>
            <translation>por eliminar</translation>
        </message>
        <message id="kUfAddGroup">
            <source>Dodaj grupę</source>
            <extracomment>Add group</extracomment>
            <translation>Añadir grupo</translation>
        </message>
        <message id="kUfGroupUsers">
            <source>Grupuj użytkowników</source>
            <extracomment>Group the users</extracomment>
            <translation>Agrupar usuarios</translation>
        </message>
        <message id="kUfRemoveGroup">
            <source>Usuń grupę</source>
            <extracomment>Remove group</extracomment>
            <translation>Eliminar grupo</translation>
        </message>
        <message id="kUfAskRemoveGroup">
            <source>Czy na pewno chcesz usunąć grupę?</source>
            <extracomment>Delete the group?</extracomment>
            <translation>¿Seguro que desea eliminar el grupo?</translation>
        </message>
        <message id="kUfAddUser">
            <source>Dodaj użytkownika</source>
            <extracomment>Add user</extracomment>
            <translation>Añadir usuario</translation>
        </message>
        <message id="kUfRemoveUser">
            <source>Usuń użytkownika</source>
            <extracomment>Remove user</extracomment>
            <translation>Eliminar usuario</translation>
        </message>
        <message id="kUfSearch">
            <source>Szukaj</source>
            <extracomment>Search</extracomment>
            <translation>Buscar</translation>
        </message>
        <message id="kUfRead">
            <source>Odczyt</source>
            <extracomment>Read</extracomment>
            <translation>Lectura</translation>
        </message>
        <message id="kUfHintRead">
            <source>Odczyt użytkowników</source>
            <extracomment>Users readout</extracomment>
            <translation>Lectura de usuarios</translation>
        </message>
        <message id="kUfAskRead">
            <source>Czy odczytać dane użytkowników z modułów?</source>
            <extracomment>Read users data from modules?</extracomment>
            <translation>¿Leer los datos de usuarios de los módulos?</translation>
        </message>
        <message id="kUfWrite">
            <source>Zapis</source>
            <extracomment>Save</extracomment>
            <translation>Escritura</translation>
        </message>
        <message id="kUfHintWrite">
            <source>Zapis użytkowników</source>
            <extracomment>Users saving</extracomment>
            <translation>Escritura de usuarios</translation>
        </message>
        <message id="kUfAskWrite">
            <source>Czy zapisać dane użytkowników do modułów?</source>
            <extracomment>Save users data to modules?</extracomment>
            <translation>¿Guardar los datos de usuarios en los módulos?</translation>
        </message>
        <message id="kUfReport">
            <source>Raport</source>
            <extracomment>Report</extracomment>
            <translation>Informe</translation>
        </message>
        <message id="kUfHintReport">
            <source>Raport o użytkownikach</source>
            <extracomment>Users report</extracomment>
            <translation>Informe de usuarios</translation>
        </message>
        <message id="kUfEnableAll">
            <source>Włącz we wszystkich modułach</source>
            <extracomment>Enable in all modules</extracomment>
            <translation>Activar en todos los módulos</translation>
        </message>
        <message id="kUfDisableAll">
            <source>Wyłącz we wszystkich modułach</source>
            <extracomment>Disable in all modules</extracomment>
            <translation>Desactivar en todos los módulos</translation>
        </message>
        <message id="kUfBadName">
            <source>Niepoprawna nazwa uzytkownika</source>
            <extracomment>Incorrect user name</extracomment>
            <translation>Nombre de usuario incorrecto</translation>
        </message>
        <message id="kUfBadCode">
            <source>Kod musi mieć od 4 do 12 cyfr</source>
            <extracomment>Code should be 4 - 12 digits length</extracomment>
            <translation>El código debe tener de 4 a 12 cifras</translation>
        </message>
        <message id="kUfCodeTaken">
            <source>Podany kod jest już w systemie!</source>
            <extracomment>Entered password already exist</extracomment>
            <translation>¡El código indicado ya existe en el sistema!</translation>
        </message>
        <message id="kUfLedgerTaken">
            <source>Wprowadzony nr księgowy już istnieje</source>
            <extracomment>The ledger number entered already exists</extracomment>
            <translation>El n.º contable introducido ya existe</translation>
        </message>
        <message id="kUfAskRemoveCard">
            <source>Czy usunąć kartę użytkownikowi %s</source>
            <extracomment>Remove card for user %s</extracomment>
            <translation>¿Eliminar la tarjeta del usuario %s?</translation>
        </message>
        <message id="kUfAskRemoveIButton">
            <source>Czy usunąć pastylkę użytkownikowi %s</source>
            <extracomment>Remove iButton for user %s</extracomment>
            <translation>¿Eliminar el iButton del usuario %s?</translation>
        </message>
        <message id="kUfAdminFixed">
            <source>Użytkownika o id 00001 nie można usunąć z modułu. Nie można wyłączyć uprawnienia ADMINISTRATOR,  ani zablokować możliwości zmiany kodu.  </source>
            <extracomment>The user of id 00001 cannot be removed from the module. 
The ADMINISTRATOR right cannot be switched off,  
nor the code change be blocked.  </extracomment>
            <translation>El usuario con id 00001 no se puede eliminar del módulo. 
No se puede desactivar el permiso ADMINISTRADOR,  
ni bloquear el cambio de código.  </translation>
        </message>
        <message id="kUfCardInIButtonModule">
            <source>Uwaga! Użytkownik posiada kartę a w module jest wybrana pastylka Dallas.</source>
            <extracomment>Warning! Module supports Dallas iButtons and user has got a card.</extracomment>
            <translation>¡Atención! El usuario tiene una tarjeta y el módulo tiene seleccionado iButton Dallas.</translation>
        </message>
        <message id="kUfIButtonInCardModule">
            <source>Uwaga! Użytkownik posiada pastylkę Dallas a w module jest wybrana karta.</source>
            <extracomment>Warning! Module supports proximity cards and user has got an Dallas iButton.</extracomment>
            <translation>¡Atención! El usuario tiene un iButton Dallas y el módulo tiene seleccionada la tarjeta.</translation>
        </message>
        <message id="kUfAskDeleteUser">
            <source>Czy na pewno chcesz usunąć użytkownika %s?</source>
            <extracomment>Are you sure you want to delete user %s?</extracomment>
            <translation>¿Seguro que desea eliminar el usuario %s?</translation>
        </message>
        <message id="kUfAskDeleteUsers">
            <source>Czy na pewno chcesz usunąć zaznaczonych użytkowników?</source>
            <extracomment>Remove selected users?</extracomment>
            <translation>¿Seguro que desea eliminar los usuarios seleccionados?</translation>
        </message>
        <message id="kUfWait">
            <source>Czekaj</source>
            <extracomment>Wait</extracomment>
            <translation>Espere</translation>
        </message>
        <message id="kUfFilterTitle">
            <source>Filtrowanie, szukanie użytkowników</source>
            <extracomment>Filter, user search</extracomment>
            <translation>Filtro, búsqueda de usuarios</translation>
        </message>
        <message id="kUfHintFilterName">
            <source>Filtrowanie wg nazwy użytkownika</source>
            <extracomment>Filter by user name</extracomment>
            <translation>Filtrar por nombre de usuario</translation>
        </message>
        <message id="kUfHintFilterId">
            <source>Filtrowanie wg nr ID</source>
            <extracomment>Filter by ID number</extracomment>
            <translation>Filtrar por n.º de ID</translation>
        </message>
        <message id="kUfAllModules">
            <source>We wszystkich modułach</source>
            <extracomment>In all modules</extracomment>
            <translation>En todos los módulos</translation>
        </message>
        <message id="kUfHintCardSearch">
            <source>Szukanie użytkownika na podstawie karty</source>
            <extracomment>Searching for user by card</extracomment>
            <translation>Buscar usuario por tarjeta</translation>
        </message>
        <message id="kUfHintCloseFilter">
            <source>Wyłączenie filtru</source>
            <extracomment>Switch the filter off</extracomment>
            <translation>Desactivar el filtro</translation>
        </message>
        <message id="kUfRemarks">
            <source>Uwagi</source>
            <extracomment>Remarks</extracomment>
            <translation>Observaciones</translation>
        </message>
        <message id="kUfBadGroupName">
            <source>Wprowadź poprawną nazwę grupy</source>
            <extracomment>Type correct group name!</extracomment>
            <translation>Introduzca un nombre de grupo correcto</translation>
        </message>
        <message id="kUfReportParams">
            <source>Parametry raportu</source>
            <extracomment>Report parameters</extracomment>
            <translation>Parámetros del informe</translation>
        </message>
        <message id="kUfSortIdAsc">
            <source>Sortuj wg ID rosnąco</source>
            <extracomment>Sort by ID ascending</extracomment>
            <translation>Ordenar por ID ascendente</translation>
        </message>
        <message id="kUfSortIdDesc">
            <source>Sortuj wg ID malejąco</source>
            <extracomment>Sort by ID descending</extracomment>
            <translation>Ordenar por ID descendente</translation>
        </message>
        <message id="kUfSortNameAsc">
            <source>Sortuj wg nazwy rosnąco</source>
            <extracomment>Sort by name ascending</extracomment>
            <translation>Ordenar por nombre ascendente</translation>
        </message>
        <message id="kUfSortNameDesc">
            <source>Sortuj wg nazwy malejąco</source>
            <extracomment>Sort by name descending</extracomment>
            <translation>Ordenar por nombre descendente</translation>
        </message>
        <message id="kUfAddCard">
            <source>Dodaj</source>
            <extracomment>Add</extracomment>
            <translation>Añadir</translation>
        </message>
        <message id="kUfRemoveCard">
            <source>Usuń</source>
            <extracomment>Remove</extracomment>
            <translation>Eliminar</translation>
        </message>
        <message id="kUfPhoto">
            <source>Zdjęcie</source>
            <extracomment>Photo</extracomment>
            <translation>Foto</translation>
        </message>
        <message id="kUfReadCard">
            <source>Odczyt karty</source>
            <extracomment>Read card</extracomment>
            <translation>Leer tarjeta</translation>
        </message>
        <message id="kUfSystem">
            <source>System</source>
            <extracomment>System</extracomment>
            <translation>Sistema</translation>
        </message>
        <message id="kUfNameComma">
            <source>Nazwisko, Imię</source>
            <extracomment>Surname, First name</extracomment>
            <translation>Apellido, Nombre</translation>
        </message>
        <message id="kUfCardOrIButton">
            <source>Karta/pastylka</source>
            <extracomment>Card/iButton</extracomment>
            <translation>Tarjeta/iButton</translation>
        </message>
        <message id="kUfModuleList">
            <source>Lista modułów</source>
            <extracomment>Modules list</extracomment>
            <translation>Lista de módulos</translation>
        </message>
        <message id="kUfProgramPassword">
            <source>Hasło programu</source>
            <extracomment>Program password</extracomment>
            <translation>Contraseña del programa</translation>
        </message>
        <message id="kUfBadProgramPassword">
            <source>Niepoprawne hasło programu</source>
            <extracomment>Incorrect program password</extracomment>
            <translation>Contraseña del programa incorrecta</translation>
        </message>
        <message id="kUfReportCreating">
            <source>Tworzenie raportu</source>
            <extracomment>Report creating</extracomment>
            <translation>Creación del informe</translation>
        </message>
        <message id="kUfNoPdfViewer">
            <source>W systemie nie znaleziono przeglądarki plików PDF</source>
            <extracomment>PDF files reader not found in the system</extracomment>
            <translation>No se ha encontrado ningún visor de PDF en el sistema</translation>
        </message>
        <message id="kUfReportFailed">
            <source>Nie można utworzyć raportu</source>
            <extracomment>Cannot create the report</extracomment>
            <translation>No se puede crear el informe</translation>
        </message>
        <message id="kUcTitle">
            <source>Dodawanie użytkowników</source>
            <extracomment>Adding users</extracomment>
            <translation>Añadir usuarios</translation>
        </message>
        <message id="kUcCount">
            <source>Liczba nowych użytkowników</source>
            <extracomment>Number of new users</extracomment>
            <translation>Número de usuarios nuevos</translation>
        </message>
        <message id="kUcTemplate">
            <source>Ustawienia jak </source>
            <extracomment>Settings as</extracomment>
            <translation>Ajustes como </translation>
        </message>
        <message id="kUcCode">
            <source>Kod</source>
            <extracomment>Code</extracomment>
            <translation>Código</translation>
        </message>
        <message id="kUcNoCode">
            <source>Brak kodu</source>
            <extracomment>Lack of code</extracomment>
            <translation>Sin código</translation>
        </message>
        <message id="kUcUserIdCode">
            <source>Nr ID użytkownika</source>
            <extracomment>User ID number</extracomment>
            <translation>N.º de ID del usuario</translation>
        </message>
        <message id="kUcRandomCode">
            <source>Wygeneruj losowo</source>
            <extracomment>Random generate</extracomment>
            <translation>Generar aleatoriamente</translation>
        </message>
        <message id="kUcDigits">
            <source>Liczba cyfr kodu</source>
            <extracomment>Number of code digits</extracomment>
            <translation>Número de cifras del código</translation>
        </message>
        <message id="kUcCreate">
            <source>Utwórz</source>
            <extracomment>Create</extracomment>
            <translation>Crear</translation>
        </message>
    </context>
    <context>
        <name>events</name>
        <message id="kEvGranted">
            <source>%s uprawnione %s</source>
            <extracomment>Access granted - %s %s</extracomment>
            <translation>%s autorizada %s</translation>
        </message>
        <message id="kEvEntryWord">
            <source>Wejście</source>
            <extracomment>Entry</extracomment>
            <translation>Entrada</translation>
        </message>
        <message id="kEvExitWord">
            <source>Wyjście</source>
            <extracomment>Exit</extracomment>
            <translation>Salida</translation>
        </message>
        <message id="kEvThroughOpenDoor">
            <source>przy otwartych drzwiach</source>
            <extracomment>through opened door</extracomment>
            <translation>con la puerta abierta</translation>
        </message>
        <message id="kEvResigned">
            <source>Rezygnacja z %s %s</source>
            <extracomment>Access granted - %s %s. Door not opened.</extracomment>
            <translation>Renuncia a la %s %s</translation>
        </message>
        <message id="kEvOfEntry">
            <source>wejścia</source>
            <extracomment>entry</extracomment>
            <translation>entrada</translation>
        </message>
        <message id="kEvOfExit">
            <source>wyjścia</source>
            <extracomment>exit</extracomment>
            <translation>salida</translation>
        </message>
        <message id="kEvButtonOpen">
            <source>Otwarcie drzwi przy pomocy przycisku nr %s</source>
            <extracomment>Door unlocking using button no %s</extracomment>
            <translation>Apertura de puerta con el pulsador n.º %s</translation>
        </message>
        <message id="kEvForcedEntry">
            <source> Wejście siłowe</source>
            <extracomment>Forced entry</extracomment>
            <translation> Entrada forzada</translation>
        </message>
        <message id="kEvOutOfSchedule">
            <source>Próba otwarcia niezgodna z harmonogramem dostępu</source>
            <extracomment>Attempt to unlock out of schedule</extracomment>
            <translation>Intento de apertura fuera del horario de acceso</translation>
        </message>
        <message id="kEvClosedAfterForced">
            <source>Zamknięcie drzwi po siłowym wejściu</source>
            <extracomment>Closing door after forced entry</extracomment>
            <translation>Cierre de puerta tras entrada forzada</translation>
        </message>
        <message id="kEvClosedLongOpen">
            <source>Zamknięcie długo otwartych drzwi</source>
            <extracomment>Close too long open door</extracomment>
            <translation>Cierre de puerta abierta demasiado tiempo</translation>
        </message>
        <message id="kEvLongOpen">
            <source>Długo otwarte drzwi</source>
            <extracomment>Long open door</extracomment>
            <translation>Puerta abierta demasiado tiempo</translation>
        </message>
        <message id="kEvPassOpenDoor">
            <source>Przejście przy otwartych drzwiach</source>
            <extracomment>Passage through opened door</extracomment>
            <translation>Paso con la puerta abierta</translation>
        </message>
        <message id="kEvPassFireAlarm">
            <source>Przejście przy otwartych drzwiach (alarm pożarowy)</source>
            <extracomment>Passage through opened door (fire alarm)</extracomment>
            <translation>Paso con la puerta abierta (alarma de incendio)</translation>
        </message>
        <message id="kEvDenied">
            <source>Odmowa dostępu - %s. %s %s</source>
            <extracomment>Access denied - %s %s %s</extracomment>
            <translation>Acceso denegado - %s. %s %s</translation>
        </message>
        <message id="kEvEntry">
            <source>wejście</source>
            <extracomment>entry</extracomment>
            <translation>entrada</translation>
        </message>
        <message id="kEvExit">
            <source>wyjście</source>
            <extracomment>exit</extracomment>
            <translation>salida</translation>
        </message>
        <message id="kEvDotDoorBlocked">
            <source>. Przejście zablokowane</source>
            <extracomment>. Door blocked</extracomment>
            <translation>. Paso bloqueado</translation>
        </message>
        <message id="kEvDeniedShort">
            <source>Odmowa dostępu - %s.</source>
            <extracomment>Access denied - %s.</extracomment>
            <translation>Acceso denegado - %s.</translation>
        </message>
        <message id="kEvDeviceTamper">
            <source>Sabotaż urządzenia</source>
            <extracomment>Device tamper</extracomment>
            <translation>Sabotaje del dispositivo</translation>
        </message>
        <message id="kEvTerminalWord">
            <source>terminal</source>
            <extracomment>terminal</extracomment>
            <translation>terminal</translation>
        </message>
        <message id="kEvTamperEnd">
            <source>Koniec sabotażu</source>
            <extracomment>Tamper restore</extracomment>
            <translation>Fin del sabotaje</translation>
        </message>
        <message id="kEvNoReader">
            <source>Brak głowicy</source>
            <extracomment>Lack of reader</extracomment>
            <translation>Falta el cabezal</translation>
        </message>
        <message id="kEvInfoInput">
            <source>wejście informacyjne</source>
            <extracomment>Information input</extracomment>
            <translation>entrada informativa</translation>
        </message>
        <message id="kEvBufferInfo">
            <source>Informacja o stanie bufora zdarzeń</source>
            <extracomment>Event buffer information</extracomment>
            <translation>Información del estado del búfer de eventos</translation>
        </message>
        <message id="kEvBuffer50">
            <source>bufor pełen w 50%</source>
            <extracomment>buffer filled in 50%</extracomment>
            <translation>búfer lleno al 50%</translation>
        </message>
        <message id="kEvBuffer90">
            <source>bufor pełen w 90%</source>
            <extracomment>buffer filled in 90%</extracomment>
            <translation>búfer lleno al 90%</translation>
        </message>
        <message id="kEvUnblocking">
            <source>%s odblokowania przejścia</source>
            <extracomment>%s of door unblocking</extracomment>
            <translation>%s del desbloqueo del paso</translation>
        </message>
        <message id="kEvStart">
            <source>Włączenie</source>
            <extracomment>Start</extracomment>
            <translation>Inicio</translation>
        </message>
        <message id="kEvEnd">
            <source>Wyłączenie</source>
            <extracomment>End</extracomment>
            <translation>Fin</translation>
        </message>
        <message id="kEvModuleRestart">
            <source>Restart modułu</source>
            <extracomment>Module restart</extracomment>
            <translation>Reinicio del módulo</translation>
        </message>
        <message id="kEvProgram">
            <source>program</source>
            <extracomment>program</extracomment>
            <translation>programa</translation>
        </message>
        <message id="kEvBlocking">
            <source>%s zablokowania przejścia</source>
            <extracomment>%s of door blocking</extracomment>
            <translation>%s del bloqueo del paso</translation>
        </message>
        <message id="kEvUserChange">
            <source>%s użytkownika</source>
            <extracomment>%s user</extracomment>
            <translation>%s del usuario</translation>
        </message>
        <message id="kEvAdding">
            <source>Dodanie</source>
            <extracomment>Adding</extracomment>
            <translation>Alta</translation>
        </message>
        <message id="kEvRemoving">
            <source>Usunięcie</source>
            <extracomment>Removing</extracomment>
            <translation>Baja</translation>
        </message>
        <message id="kEvModifying">
            <source>Modyfikacja parametrów</source>
            <extracomment>Modification of parameters of</extracomment>
            <translation>Modificación de parámetros</translation>
        </message>
        <message id="kEvConfigChange">
            <source>Zmiana konfiguracji modułu</source>
            <extracomment>Module configuration change</extracomment>
            <translation>Cambio de configuración del módulo</translation>
        </message>
        <message id="kEvServiceMode">
            <source>%s trybu serwisowego</source>
            <extracomment>%s of service mode</extracomment>
            <translation>%s del modo de servicio</translation>
        </message>
        <message id="kEvNewTime">
            <source>Ustawienie nowego czasu </source>
            <extracomment>Setting new time </extracomment>
            <translation>Ajuste de nueva hora </translation>
        </message>
        <message id="kEvClockFailure">
            <source>Awaria zegara</source>
            <extracomment>Failure of clock</extracomment>
            <translation>Avería del reloj</translation>
        </message>
        <message id="kEvNewTimeCommand">
            <source>Polecenie ustawienia nowego czasu</source>
            <extracomment>New time command</extracomment>
            <translation>Orden de ajuste de la hora</translation>
        </message>
        <message id="kEvKeypadRestart">
            <source>Restart manipulatora/klawiatury</source>
            <extracomment>Keypad restart</extracomment>
            <translation>Reinicio del teclado</translation>
        </message>
        <message id="kEvNoKeypad">
            <source>Brak manipulatora/klawiatury</source>
            <extracomment>Lack of keypad</extracomment>
            <translation>Falta el teclado</translation>
        </message>
        <message id="kEvKeypadDetected">
            <source>Wykryto manipulator/klawiaturę</source>
            <extracomment>Keypad detected</extracomment>
            <translation>Teclado detectado</translation>
        </message>
        <message id="kEvGrantedNoDoor">
            <source>%s uprawnione bez kontroli stanu drzwi</source>
            <extracomment>Access granted - %s. Door status is not monitored</extracomment>
            <translation>%s autorizada sin control del estado de la puerta</translation>
        </message>
        <message id="kEvDeniedNoDoor">
            <source>Odmowa dostępu - %s. Bez kontroli stanu drzwi</source>
            <extracomment>Access denied - %s. Door status is not monitored</extracomment>
            <translation>Acceso denegado - %s. Sin control del estado de la puerta</translation>
        </message>
        <message id="kEvAntiPassbackReset">
            <source>Skasowanie flagi Anti Passback</source>
            <extracomment>Anti Passback reset</extracomment>
            <translation>Borrado del indicador Anti Passback</translation>
        </message>
        <message id="kEvKeypadTamper">
            <source>Sabotaż manipulatora/klawiatury</source>
            <extracomment>Keypad tamper</extracomment>
            <translation>Sabotaje del teclado</translation>
        </message>
        <message id="kEvKeypadTamperEnd">
            <source>Koniec sabotażu manipulatora/klawiatury</source>
            <extracomment>End of keypad tamper</extracomment>
            <translation>Fin del sabotaje del teclado</translation>
        </message>
        <message id="kEvFireUnblock">
            <source>Pożar - odblokowanie przejścia</source>
            <extracomment>Fire - unblock door</extracomment>
            <translation>Incendio - desbloqueo del paso</translation>
        </message>
        <message id="kEvAlarmBlock">
            <source>Alarm - zablokowanie przejścia</source>
            <extracomment>Alarm - block door</extracomment>
            <translation>Alarma - bloqueo del paso</translation>
        </message>
        <message id="kEvBell">
            <source>Sygnał dzwonka</source>
            <extracomment>Bell signal</extracomment>
            <translation>Señal de timbre</translation>
        </message>
        <message id="kEvAcFailure">
            <source>Awaria zasilania AC</source>
            <extracomment>AC supply failure</extracomment>
            <translation>Fallo de alimentación CA</translation>
        </message>
        <message id="kEvAcRestored">
            <source>Przywrócono zasilanie AC</source>
            <extracomment>AC supply restore</extracomment>
            <translation>Alimentación CA restablecida</translation>
        </message>
        <message id="kEvLowBattery">
            <source>Rozładowany akumulator</source>
            <extracomment>Low battery</extracomment>
            <translation>Batería descargada</translation>
        </message>
        <message id="kEvBatteryOk">
            <source>Akumulator naładowany</source>
            <extracomment>Battery OK</extracomment>
            <translation>Batería cargada</translation>
        </message>
        <message id="kEvSummerEnded">
            <source>Zmiana czasu z letniego na zimowy</source>
            <extracomment>Summer time ended</extracomment>
            <translation>Cambio de horario de verano a invierno</translation>
        </message>
        <message id="kEvSummerStarted">
            <source>Zmiana czasu z zimowego na letni</source>
            <extracomment>Summer time started</extracomment>
            <translation>Cambio de horario de invierno a verano</translation>
        </message>
        <message id="kEvTerminalUnblocked">
            <source>Odblokowanie terminala</source>
            <extracomment>Terminal unblocked</extracomment>
            <translation>Desbloqueo del terminal</translation>
        </message>
        <message id="kEvAntiScannerEnd">
            <source>Koniec funkcji Antyskaner</source>
            <extracomment>End of Anti-Scanner function</extracomment>
            <translation>Fin de la función Antiescáner</translation>
        </message>
        <message id="kEvEntriesLimit">
            <source>Odmowa dostępu z powodu przekroczenia limitu wejść</source>
            <extracomment>Access denied. Entries limit exceeded.</extracomment>
            <translation>Acceso denegado por superar el límite de entradas</translation>
        </message>
        <message id="kEvDiscontinuity">
            <source>!!! NIECIĄGŁOŚĆ ZDARZEŃ !!!</source>
            <extracomment>!!! EVENTS DISCONTINUITY !!!</extracomment>
            <translation>!!! DISCONTINUIDAD DE EVENTOS !!!</translation>
        </message>
        <message id="kEvPassage">
            <source>Przejście</source>
            <extracomment>Door</extracomment>
            <translation>Paso</translation>
        </message>
        <message id="kEvAntiScanner">
            <source>Anty-Skaner</source>
            <extracomment>Anti-Scanner</extracomment>
            <translation>Antiescáner</translation>
        </message>
        <message id="kEvFiveAttempts">
            <source>Było 5 prób użycia nieznanego identyfikatora</source>
            <extracomment>5 invalid attempts</extracomment>
            <translation>5 intentos de uso de un identificador desconocido</translation>
        </message>
        <message id="kEvIButton">
            <source>pastylka %s</source>
            <extracomment>iButton %s</extracomment>
            <translation>iButton %s</translation>
        </message>
        <message id="kEvReaderDetected">
            <source>Wykryto głowicę</source>
            <extracomment>Reader detected</extracomment>
            <translation>Cabezal detectado</translation>
        </message>
        <message id="kEvTerminalN">
            <source>terminal %s</source>
            <extracomment>terminal %s</extracomment>
            <translation>terminal %s</translation>
        </message>
        <message id="kEvModuleWord">
            <source>moduł</source>
            <extracomment>module</extracomment>
            <translation>módulo</translation>
        </message>
        <message id="kEvRestartCommand">
            <source>Polecenie restartu modułu</source>
            <extracomment>Module restart command</extracomment>
            <translation>Orden de reinicio del módulo</translation>
        </message>
        <message id="kEvCodeChange">
            <source>Zmiana kodu użytkownika</source>
            <extracomment>User code change</extracomment>
            <translation>Cambio del código de usuario</translation>
        </message>
        <message id="kEvCodeChangeAdmin">
            <source>Zmiana kodu użytkownika przy asyście administratora</source>
            <extracomment>Change user code with administrator assistance</extracomment>
            <translation>Cambio del código de usuario con asistencia del administrador</translation>
        </message>
        <message id="kEvCodeHit">
            <source>Trafienie w kod użytkownika</source>
            <extracomment>Recognition of user access code</extracomment>
            <translation>Acierto del código de usuario</translation>
        </message>
        <message id="kEvCodeRecognised">
            <source>Trafiono kod użytkownika</source>
            <extracomment>User access code recognized</extracomment>
            <translation>Código de usuario acertado</translation>
        </message>
        <message id="kEvIdChange">
            <source>Zmiana ID użytkownika</source>
            <extracomment>User ID change</extracomment>
            <translation>Cambio del ID de usuario</translation>
        </message>
        <message id="kEvTerminalCap">
            <source>Terminal</source>
            <extracomment>Terminal</extracomment>
            <translation>Terminal</translation>
        </message>
        <message id="kEvInput1">
            <source>wejście nr 1</source>
            <extracomment>input 1</extracomment>
            <translation>entrada n.º 1</translation>
        </message>
        <message id="kEvInput2">
            <source>wejście nr 2</source>
            <extracomment>input 2</extracomment>
            <translation>entrada n.º 2</translation>
        </message>
        <message id="kEvInput3">
            <source>wejście nr 3</source>
            <extracomment>input 3</extracomment>
            <translation>entrada n.º 3</translation>
        </message>
        <message id="kEvInput4">
            <source>wejście nr 4</source>
            <extracomment>input No. 4</extracomment>
            <translation>entrada n.º 4</translation>
        </message>
        <message id="kEvInput5">
            <source>wejście nr 5</source>
            <extracomment>input No. 5</extracomment>
            <translation>entrada n.º 5</translation>
        </message>
        <message id="kEvDoorUnblocking">
            <source>Odblokowanie przejścia</source>
            <extracomment>Door unblocking</extracomment>
            <translation>Desbloqueo del paso</translation>
        </message>
        <message id="kEvDallasReader">
            <source>c. Dallas %s</source>
            <extracomment>Dallas reader %s</extracomment>
            <translation>l. Dallas %s</translation>
        </message>
        <message id="kEvTerminalCard">
            <source>terminal %s karta</source>
            <extracomment>terminal %s card</extracomment>
            <translation>terminal %s tarjeta</translation>
        </message>
        <message id="kEvTerminalCode">
            <source>terminal %s kod</source>
            <extracomment>terminal %s code</extracomment>
            <translation>terminal %s código</translation>
        </message>
        <message id="kEvTerminalCardCode">
            <source>terminal %s karta + kod</source>
            <extracomment>terminal %s card + code</extracomment>
            <translation>terminal %s tarjeta + código</translation>
        </message>
        <message id="kEvAtOpenDoor">
            <source>przy otwartych drzwiach </source>
            <extracomment>at open door </extracomment>
            <translation>con la puerta abierta </translation>
        </message>
        <message id="kEvAntiPassback">
            <source>Anti passback</source>
            <extracomment>Anti passback</extracomment>
            <translation>Anti passback</translation>
        </message>
        <message id="kEvOnDuty">
            <source>służbowe</source>
            <extracomment>on duty</extracomment>
            <translation>de guardia</translation>
        </message>
        <message id="kEvInputN">
            <source>Wejście %d</source>
            <extracomment>Input %d</extracomment>
            <translation>Entrada %d</translation>
        </message>
        <message id="kEvDoorBlocked">
            <source>Przejście zablokowane</source>
            <extracomment> Door blocked</extracomment>
            <translation>Paso bloqueado</translation>
        </message>
        <message id="kEvSluice">
            <source>śluza</source>
            <extracomment>sluice</extracomment>
            <translation>esclusa</translation>
        </message>
        <message id="kEvTimeParameter">
            <source>parametr czasowy</source>
            <extracomment>Time parameter</extracomment>
            <translation>parámetro de tiempo</translation>
        </message>
        <message id="kEvUnknownUser">
            <source>Użytkownik o  id %00000.5d</source>
            <extracomment>User with  id %00000.5d</extracomment>
            <translation>Usuario con  id %00000.5d</translation>
        </message>
        <message id="kEvConfigOpened">
            <source>Otwarcie pliku konfiguracyjnego</source>
            <extracomment>Configuration file opened</extracomment>
            <translation>Apertura del archivo de configuración</translation>
        </message>
        <message id="kEvConfigClosed">
            <source>Zamknięcie pliku konfiguracyjnego</source>
            <extracomment>Configuration file closed</extracomment>
            <translation>Cierre del archivo de configuración</translation>
        </message>
        <message id="kEvDataReadout">
            <source>Odczyt danych</source>
            <extracomment>Data readout</extracomment>
            <translation>Lectura de datos</translation>
        </message>
        <message id="kEvDataSaving">
            <source>Zapis danych</source>
            <extracomment>Data saving</extracomment>
            <translation>Escritura de datos</translation>
        </message>
        <message id="kEvSystemIdChanged">
            <source>Zmieniono identyfikator systemu</source>
            <extracomment>System identifier changed</extracomment>
            <translation>Identificador del sistema cambiado</translation>
        </message>
        <message id="kEvAlarmHandled">
            <source>Obsłużenie alarmu</source>
            <extracomment>Alarm checking</extracomment>
            <translation>Alarma atendida</translation>
        </message>
        <message id="kEvStoreFailed">
            <source>Baza zdarzeń %s nie przyjmuje zdarzeń: %s. Zdarzenia nie zapisane pozostają w modułach i zostaną odczytane ponownie.</source>
            <extracomment>The event database %s does not take events: %s. Events not stored stay in the modules and will be read again.</extracomment>
            <translation>La base de eventos %s no acepta eventos: %s. Los eventos no guardados permanecen en los módulos y se volverán a leer.</translation>
        </message>
        <message id="kEvMemoryOverrun">
            <source>Nadpisane w pamięci modułu nieodczytane zdarzenia: %d</source>
            <extracomment>Unread events overwritten in the module memory: %d</extracomment>
            <translation>Eventos no leídos sobrescritos en la memoria del módulo: %d</translation>
        </message>
        <message id="kEvUnknownKind">
            <source>Nieznane zdarzenie (kod %d)</source>
            <extracomment>Unknown event (code %d)</extracomment>
            <translation>Evento desconocido (código %d)</translation>
        </message>
        <message id="kEvUnknownDetail">
            <source>%s (kod %d)</source>
            <extracomment>%s (code %d)</extracomment>
            <translation>%s (código %d)</translation>
        </message>
        <message id="kEvProgramEvent">
            <source>Zdarzenie programu</source>
            <extracomment>Program event</extracomment>
            <translation>Evento del programa</translation>
        </message>
        <message id="kKindGranted">
            <source> Przejście uprawnione</source>
            <extracomment> Access granted</extracomment>
            <translation> Paso autorizado</translation>
        </message>
        <message id="kKindResigned">
            <source> Rezygnacja z przejścia</source>
            <extracomment> Access granted. Door not opened. </extracomment>
            <translation> Renuncia al paso</translation>
        </message>
        <message id="kKindButton">
            <source> Przejście uprawnione po użyciu przycisku</source>
            <extracomment> Authorized open after door unlocking by using a button</extracomment>
            <translation> Paso autorizado tras usar el pulsador</translation>
        </message>
        <message id="kKindForcedEntry">
            <source>Wejście siłowe</source>
            <extracomment>Forced entry</extracomment>
            <translation>Entrada forzada</translation>
        </message>
        <message id="kKindDenied">
            <source>Odmowa dostępu</source>
            <extracomment>Access denied</extracomment>
            <translation>Acceso denegado</translation>
        </message>
        <message id="kKindFiveAttempts">
            <source>5 prób użycia nieznanego identyfikatora</source>
            <extracomment> 5 invalid attempts</extracomment>
            <translation>5 intentos de uso de un identificador desconocido</translation>
        </message>
        <message id="kKindModuleTamper">
            <source>Sabotaż modułu</source>
            <extracomment>Module tamper</extracomment>
            <translation>Sabotaje del módulo</translation>
        </message>
        <message id="kKindInfoInput">
            <source> Uaktywnienie wejścia informacyjnego</source>
            <extracomment> Information input triggered</extracomment>
            <translation> Activación de la entrada informativa</translation>
        </message>
        <message id="kKindUnblocking">
            <source> Włączenie/wyłączenie odblokowania przejścia</source>
            <extracomment>Door unblocking start/end</extracomment>
            <translation> Inicio/fin del desbloqueo del paso</translation>
        </message>
        <message id="kKindRestart">
            <source> Restart modułu</source>
            <extracomment> Module restart</extracomment>
            <translation> Reinicio del módulo</translation>
        </message>
        <message id="kKindBlocking">
            <source> Włączenie/wyłączenie zablokowania przejścia</source>
            <extracomment>Door blocking start/end</extracomment>
            <translation> Inicio/fin del bloqueo del paso</translation>
        </message>
        <message id="kKindUsersData">
            <source> Dane użytkowników</source>
            <extracomment>Users data</extracomment>
            <translation> Datos de usuarios</translation>
        </message>
        <message id="kKindServiceMode">
            <source> Włączenie/wyłączenie trybu serwisowego</source>
            <extracomment> Service mode start/end</extracomment>
            <translation> Inicio/fin del modo de servicio</translation>
        </message>
        <message id="kKindClock">
            <source> Zegar</source>
            <extracomment> Clock</extracomment>
            <translation> Reloj</translation>
        </message>
        <message id="kKindTerminalState">
            <source> Stan terminala</source>
            <extracomment>State of keypad/reader</extracomment>
            <translation> Estado del terminal</translation>
        </message>
        <message id="kKindAcState">
            <source> Stan zasilania sieciowego</source>
            <extracomment>AC power supply state</extracomment>
            <translation> Estado de la alimentación de red</translation>
        </message>
        <message id="kKindBatteryState">
            <source>Stan akumulatora</source>
            <extracomment>Battery state</extracomment>
            <translation>Estado de la batería</translation>
        </message>
        <message id="kSelectAll">
            <source>Zaznacz wszystko</source>
            <extracomment>Select all</extracomment>
            <translation>Seleccionar todo</translation>
        </message>
        <message id="kDeselectAll">
            <source>Odznacz wszystko</source>
            <extracomment>Deselect all</extracomment>
            <translation>Deseleccionar todo</translation>
        </message>
        <message id="kEvColDate">
            <source>Data</source>
            <extracomment>Date</extracomment>
            <translation>Fecha</translation>
        </message>
        <message id="kEvColTime">
            <source>Czas</source>
            <extracomment>Time</extracomment>
            <translation>Hora</translation>
        </message>
        <message id="kEvColEvents">
            <source>Zdarzenia</source>
            <extracomment>Events</extracomment>
            <translation>Eventos</translation>
        </message>
        <message id="kEvColUser">
            <source>Użytkownik</source>
            <extracomment>User</extracomment>
            <translation>Usuario</translation>
        </message>
        <message id="kEvColDetails">
            <source>Szczegóły</source>
            <extracomment>Details</extracomment>
            <translation>Detalles</translation>
        </message>
        <message id="kEvColModuleName">
            <source>Nazwa modułu</source>
            <extracomment>Module name</extracomment>
            <translation>Nombre del módulo</translation>
        </message>
        <message id="kEvColAddress">
            <source>Adres</source>
            <extracomment>Address</extracomment>
            <translation>Dirección</translation>
        </message>
        <message id="kEvColPayroll">
            <source>Nr księgowy</source>
            <extracomment>Ledger no.</extracomment>
            <translation>N.º contable</translation>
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
            <translation>Espere</translation>
        </message>
        <message id="kEvOpeningDatabase">
            <source>Trwa otwieranie bazy zdarzeń</source>
            <extracomment>Loading data from database</extracomment>
            <translation>Abriendo la base de eventos</translation>
        </message>
        <message id="kEvFilterOn">
            <source>Filtr zdarzeń włączony</source>
            <extracomment>Event filter enabled</extracomment>
            <translation>Filtro de eventos activado</translation>
        </message>
        <message id="kEvFilterKinds">
            <source>Typy zdarzeń: %d z %d</source>
            <extracomment>Event kinds: %d of %d</extracomment>
            <translation>Tipos de eventos: %d de %d</translation>
        </message>
        <message id="kEvFilterUsers">
            <source>Użytkownicy: %s</source>
            <extracomment>Users: %s</extracomment>
            <translation>Usuarios: %s</translation>
        </message>
        <message id="kEvFilterUserList">
            <source>Użytkownicy z listy: %d, grupy: %d</source>
            <extracomment>Users from the list: %d, groups: %d</extracomment>
            <translation>Usuarios de la lista: %d, grupos: %d</translation>
        </message>
        <message id="kEvFilterModules">
            <source>Moduły: %s</source>
            <extracomment>Modules: %s</extracomment>
            <translation>Módulos: %s</translation>
        </message>
        <message id="kEvFilterFrom">
            <source>Od %s</source>
            <extracomment>From %s</extracomment>
            <translation>Desde %s</translation>
        </message>
        <message id="kEvFilterTo">
            <source>Do %s</source>
            <extracomment>To %s</extracomment>
            <translation>Hasta %s</translation>
        </message>
        <message id="kEvSelectEvents">
            <source>Wybierz zdarzenia!</source>
            <extracomment>Select events!</extracomment>
            <translation>¡Seleccione los eventos!</translation>
        </message>
        <message id="kEvAllSystemUsers">
            <source>Wszyscy użytkownicy systemu</source>
            <extracomment>All system users</extracomment>
            <translation>Todos los usuarios del sistema</translation>
        </message>
        <message id="kEvNewFilter">
            <source>Nowy filtr</source>
            <extracomment>New filter</extracomment>
            <translation>Nuevo filtro</translation>
        </message>
        <message id="kEvChooseFilter">
            <source>Wybierz filtr</source>
            <extracomment>Choose a filter</extracomment>
            <translation>Elija un filtro</translation>
        </message>
        <message id="kEvDeleteFilterAsk">
            <source>Czy usunąć filtr zdarzeń &quot;%s&quot;?</source>
            <extracomment>Delete the event filter &quot;%s&quot;?</extracomment>
            <translation>¿Eliminar el filtro de eventos &quot;%s&quot;?</translation>
        </message>
        <message id="kEvTotalLabel">
            <source> Całkowita liczba zdarzeń: </source>
            <extracomment>Total events number: </extracomment>
            <translation> Número total de eventos: </translation>
        </message>
        <message id="kEvMemoryFile">
            <source>%s (Memory:%d) --&gt; File:%s</source>
            <extracomment>%s (Memory:%d) --&gt; File:%s</extracomment>
            <translation>%s (Memoria:%d) --&gt; Archivo:%s</translation>
        </message>
        <message id="kEvToReadLabel">
            <source> Liczba zdarzeń do pobrania: </source>
            <extracomment>Number of events to be read: </extracomment>
            <translation> Número de eventos por descargar: </translation>
        </message>
        <message id="kEvTracking">
            <source>Śledzenie</source>
            <extracomment>Tracking</extracomment>
            <translation>Seguimiento</translation>
        </message>
        <message id="kEvTrackingHint">
            <source>Włączenie/wyłączenie śledzenia zdarzeń</source>
            <extracomment>Events tracking enable/disable</extracomment>
            <translation>Activar/desactivar el seguimiento de eventos</translation>
        </message>
        <message id="kEvReadoutHint">
            <source>Włączenie/wyłączenie pobierania zdarzeń</source>
            <extracomment>Events readout enable/disable</extracomment>
            <translation>Activar/desactivar la descarga de eventos</translation>
        </message>
        <message id="kEvMenuEvents">
            <source>Zdarzenia</source>
            <extracomment>Events</extracomment>
            <translation>Eventos</translation>
        </message>
        <message id="kEvMenuFilter">
            <source>Filtr zdarzeń</source>
            <extracomment>Event filter</extracomment>
            <translation>Filtro de eventos</translation>
        </message>
        <message id="kEvMenuBackup">
            <source>Eksportuj</source>
            <extracomment>Export</extracomment>
            <translation>Exportar</translation>
        </message>
        <message id="kEvMenuColours">
            <source>Kolory zdarzeń</source>
            <extracomment>Event colours</extracomment>
            <translation>Colores de eventos</translation>
        </message>
        <message id="kEvMenuExport">
            <source>Eksport</source>
            <extracomment>Export</extracomment>
            <translation>Exportación</translation>
        </message>
        <message id="kEvMenuExportAs">
            <source>Eksport zdarzeń w formacie %s</source>
            <extracomment>Export events in %s format</extracomment>
            <translation>Exportar eventos en formato %s</translation>
        </message>
        <message id="kEvMenuToRead">
            <source>Zdarzenia do pobrania</source>
            <extracomment>Events to read</extracomment>
            <translation>Eventos por descargar</translation>
        </message>
        <message id="kEvMenuPresence">
            <source>Raport obecności</source>
            <extracomment>Presence report</extracomment>
            <translation>Informe de presencia</translation>
        </message>
        <message id="kEvMenuPresenceControl">
            <source>Kontrola obecności</source>
            <extracomment>Presence control</extracomment>
            <translation>Control de presencia</translation>
        </message>
        <message id="kEvMenuPreview">
            <source>Podgląd</source>
            <extracomment>Preview</extracomment>
            <translation>Vista previa</translation>
        </message>
        <message id="kEvMenuUserPreview">
            <source>Podgląd użytkownika</source>
            <extracomment>User preview</extracomment>
            <translation>Vista previa del usuario</translation>
        </message>
        <message id="kEvMenuReports">
            <source>Raporty</source>
            <extracomment>Reports</extracomment>
            <translation>Informes</translation>
        </message>
        <message id="kEvMenuMakeReport">
            <source>Wykonaj raport</source>
            <extracomment>Make a report</extracomment>
            <translation>Crear un informe</translation>
        </message>
        <message id="kEvMenuArchive">
            <source>Eksport do archiwum</source>
            <extracomment>Export to the archive</extracomment>
            <translation>Exportar al archivo histórico</translation>
        </message>
        <message id="kEvToReadTitle">
            <source> Liczba zdarzeń do pobrania: </source>
            <extracomment>Number of events to be read: </extracomment>
            <translation> Número de eventos por descargar: </translation>
        </message>
        <message id="kEvEventTypes">
            <source>Typy zdarzeń</source>
            <extracomment>Event types</extracomment>
            <translation>Tipos de eventos</translation>
        </message>
        <message id="kEvInvert">
            <source>Odwróć zaznaczenie</source>
            <extracomment>Invert selection</extracomment>
            <translation>Invertir selección</translation>
        </message>
        <message id="kEvApply">
            <source>Zastosuj</source>
            <extracomment>Apply</extracomment>
            <translation>Aplicar</translation>
        </message>
        <message id="kEvReset">
            <source>Resetuj</source>
            <extracomment>Reset</extracomment>
            <translation>Restablecer</translation>
        </message>
        <message id="kEvCancel">
            <source>Anuluj</source>
            <extracomment>Cancel</extracomment>
            <translation>Cancelar</translation>
        </message>
        <message id="kEvSave">
            <source>Zapisz</source>
            <extracomment>Save</extracomment>
            <translation>Guardar</translation>
        </message>
        <message id="kEvDelete">
            <source>Usuń</source>
            <extracomment>Remove</extracomment>
            <translation>Eliminar</translation>
        </message>
        <message id="kEvUsersBox">
            <source>Użytkownicy</source>
            <extracomment>Users</extracomment>
            <translation>Usuarios</translation>
        </message>
        <message id="kEvModulesBox">
            <source>Moduły</source>
            <extracomment>Modules</extracomment>
            <translation>Módulos</translation>
        </message>
        <message id="kEvFromDate">
            <source>Od</source>
            <extracomment>From</extracomment>
            <translation>Desde</translation>
        </message>
        <message id="kEvToDate">
            <source>Do</source>
            <extracomment>To</extracomment>
            <translation>Hasta</translation>
        </message>
        <message id="kEvProgramEvents">
            <source>Zdarzenia programu</source>
            <extracomment>Program events</extracomment>
            <translation>Eventos del programa</translation>
        </message>
        <message id="kEvWindowTitle">
            <source>Zdarzenia</source>
            <extracomment>Events</extracomment>
            <translation>Eventos</translation>
        </message>
        <message id="kEvDateRange">
            <source>Zakres dat</source>
            <extracomment>Date range</extracomment>
            <translation>Intervalo de fechas</translation>
        </message>
        <message id="kEvSavedFilters">
            <source>Zapisane filtry</source>
            <extracomment>Saved filters</extracomment>
            <translation>Filtros guardados</translation>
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
            <translation>Puerta abierta demasiado tiempo</translation>
        </message>
        <message id="kAlDoorBlocked">
            <source>Przejście zablokowane</source>
            <extracomment> Door blocked</extracomment>
            <translation>Paso bloqueado</translation>
        </message>
        <message id="kAlForcedEntry">
            <source>Wejście siłowe</source>
            <extracomment>Forced entry</extracomment>
            <translation>Entrada forzada</translation>
        </message>
        <message id="kAlScan">
            <source>Próba skanowania</source>
            <extracomment>5 invalid attempts</extracomment>
            <translation>Intento de escaneo</translation>
        </message>
        <message id="kAlService">
            <source>Włączenie trybu serwisowego</source>
            <extracomment>Start of service mode</extracomment>
            <translation>Inicio del modo de servicio</translation>
        </message>
        <message id="kAlClockFailure">
            <source>Awaria zegara</source>
            <extracomment>Failure of clock</extracomment>
            <translation>Avería del reloj</translation>
        </message>
        <message id="kAlNoTerminal">
            <source>Brak obecności terminala</source>
            <extracomment>No terminal presence</extracomment>
            <translation>Sin presencia del terminal</translation>
        </message>
        <message id="kAlModuleTamper">
            <source>Sabotaż modułu</source>
            <extracomment>Module tamper</extracomment>
            <translation>Sabotaje del módulo</translation>
        </message>
        <message id="kAlBuf50">
            <source>Bufor zdarzeń zapełniony w 50%</source>
            <extracomment>Event log 50% filled</extracomment>
            <translation>Búfer de eventos lleno al 50%</translation>
        </message>
        <message id="kAlBuf90">
            <source>Bufor zdarzeń zapełniony w 90%</source>
            <extracomment>Event log 90% filled</extracomment>
            <translation>Búfer de eventos lleno al 90%</translation>
        </message>
        <message id="kAlDoorUnblocked">
            <source>Przejście odblokowane</source>
            <extracomment>Door unblocked</extracomment>
            <translation>Paso desbloqueado</translation>
        </message>
        <message id="kAlAcFailure">
            <source>Awaria zasilania AC</source>
            <extracomment>AC supply failure</extracomment>
            <translation>Fallo de alimentación CA</translation>
        </message>
        <message id="kAlLowBattery">
            <source>Rozładowany akumulator</source>
            <extracomment>Low battery</extracomment>
            <translation>Batería descargada</translation>
        </message>
        <message id="kAlNoBattery">
            <source>Brak akumulatora</source>
            <extracomment>Lack of battery</extracomment>
            <translation>Falta la batería</translation>
        </message>
        <message id="kAlDoorOpen">
            <source>Otwarte drzwi</source>
            <extracomment>Door open</extracomment>
            <translation>Puerta abierta</translation>
        </message>
        <message id="kAlTerminalTamper">
            <source>Sabotaż terminala</source>
            <extracomment>Keypad/reader tamper</extracomment>
            <translation>Sabotaje del terminal</translation>
        </message>
        <message id="kAlOutput1">
            <source>Wyjście 1</source>
            <extracomment>Output 1</extracomment>
            <translation>Salida 1</translation>
        </message>
        <message id="kAlOutput2">
            <source>Wyjście 2</source>
            <extracomment>Output 2</extracomment>
            <translation>Salida 2</translation>
        </message>
        <message id="kAlRelay">
            <source>Przekaźnik</source>
            <extracomment>Relay</extracomment>
            <translation>Relé</translation>
        </message>
        <message id="kAlPowerGroup">
            <source>Stan zasilania</source>
            <extracomment>Power supply state</extracomment>
            <translation>Estado de la alimentación</translation>
        </message>
        <message id="kAlTerminalsGroup">
            <source>Stan terminali</source>
            <extracomment>State of keypad/reader</extracomment>
            <translation>Estado de los terminales</translation>
        </message>
        <message id="kAlDoorGroup">
            <source>Stan przejścia</source>
            <extracomment>Door state</extracomment>
            <translation>Estado del paso</translation>
        </message>
        <message id="kAlIoGroup">
            <source>Stan wejść, wyjść, przekaźnika</source>
            <extracomment>Inputs, outputs, relay state</extracomment>
            <translation>Estado de entradas, salidas y relé</translation>
        </message>
        <message id="kAlWindowCaption">
            <source>Sygnalizacja stanow alarmowych</source>
            <extracomment>Alarm state signalling</extracomment>
            <translation>Señalización de estados de alarma</translation>
        </message>
        <message id="kAlNoSoundDevice">
            <source>Brak urządzenia dźwiękowego – sygnalizacja tylko na ekranie</source>
            <extracomment>No sound device – signalling on the screen only</extracomment>
            <translation>No hay dispositivo de sonido - señalización solo en pantalla</translation>
        </message>
        <message id="kAlPopupSetting">
            <source>Pokaż okno przy alarmie</source>
            <extracomment>Show the window on an alarm</extracomment>
            <translation>Mostrar la ventana en caso de alarma</translation>
        </message>
        <message id="kAlSoundSetting">
            <source>Sygnalizacja dźwiękowa</source>
            <extracomment>Sound signalling</extracomment>
            <translation>Señalización acústica</translation>
        </message>
        <message id="kAlSoundFile">
            <source>Plik dźwięku</source>
            <extracomment>Sound file</extracomment>
            <translation>Archivo de sonido</translation>
        </message>
        <message id="kAlWavFilter">
            <source>Plik (*.wav)</source>
            <extracomment>File (*.wav)</extracomment>
            <translation>Archivo (*.wav)</translation>
        </message>
        <message id="kAlAcknowledgeHint">
            <source>Potwierdź</source>
            <extracomment>Acknowledge</extracomment>
            <translation>Confirmar</translation>
        </message>
        <message id="kAlAlarmModules">
            <source>Moduły z niepotwierdzonymi alarmami</source>
            <extracomment>Modules with unacknowledged alarms</extracomment>
            <translation>Módulos con alarmas sin confirmar</translation>
        </message>
        <message id="kAlNotifyBody">
            <source>Moduł %d  %s</source>
            <extracomment>Module %d  %s</extracomment>
            <translation>Módulo %d  %s</translation>
        </message>
        <message id="kAlChooseSound">
            <source>Wybierz dźwięk alarmu</source>
            <extracomment>Choose the alarm sound</extracomment>
            <translation>Elija el sonido de alarma</translation>
        </message>
        <message id="kAlSettingsGroup">
            <source>Sygnalizacja</source>
            <extracomment>Signalling</extracomment>
            <translation>Señalización</translation>
        </message>
        <message id="kAlSoundUnplayable">
            <source>Nie można odtworzyć pliku %s; gra wbudowany dźwięk</source>
            <extracomment>Cannot play the file %s; the built-in sound plays</extracomment>
            <translation>No se puede reproducir el archivo %s; suena el sonido integrado</translation>
        </message>
        <message id="kCentralProgressNotSite">
            <source>wiersz postępu źródła %s nie należy do tego obiektu</source>
            <extracomment>the progress row of source %s is not this site's</extracomment>
            <translation>la fila de progreso de la fuente %s no pertenece a esta instalación</translation>
        </message>
        <message id="kCentralDiverged">
            <source>lokalny wiersz %d nie jest wierszem zapisanym jako znacznik (baza odtworzona, zastąpiona albo zmieniona)</source>
            <extracomment>the local row %d is not the row stored as the mark (the database was restored, replaced or changed)</extracomment>
            <translation>la fila local %d no es la fila guardada como marca (la base se ha restaurado, sustituido o modificado)</translation>
        </message>
        <message id="kCentralMarkBack">
            <source>znacznik źródła %s cofnął się</source>
            <extracomment>the mark of source %s went back</extracomment>
            <translation>la marca de la fuente %s ha retrocedido</translation>
        </message>
        <message id="kCentralLocalUnreadable">
            <source>nie można odczytać bazy zdarzeń</source>
            <extracomment>the event database cannot be read</extracomment>
            <translation>no se puede leer la base de eventos</translation>
        </message>
        <message id="kCentralGroup">
            <source>Centralny magazyn zdarzeń</source>
            <extracomment>Central event store</extracomment>
            <translation>Almacén central de eventos</translation>
        </message>
        <message id="kCentralConninfo">
            <source>Połączenie (conninfo):</source>
            <extracomment>Connection (conninfo):</extracomment>
            <translation>Conexión (conninfo):</translation>
        </message>
        <message id="kCentralPushOn">
            <source>Wysyłaj zdarzenia do magazynu centralnego</source>
            <extracomment>Push the events into the central store</extracomment>
            <translation>Enviar los eventos al almacén central</translation>
        </message>
        <message id="kCentralPasswordRefused">
            <source>Tekst połączenia zawiera hasło. Zapisz hasło w ~/.pgpass albo użyj certyfikatu klienta; ustawień magazynu centralnego nie zapisano.</source>
            <extracomment>The connection text holds a password. Keep the password in ~/.pgpass or use a client certificate; the central store settings were not saved.</extracomment>
            <translation>El texto de conexión contiene una contraseña. Guarde la contraseña en ~/.pgpass o use un certificado de cliente; la configuración del almacén central no se ha guardado.</translation>
        </message>
        <message id="kCentralStatusWaiting">
            <source>Centrala: czeka %d zdarzenie|Centrala: czekają %d zdarzenia|Centrala: czeka %d zdarzeń</source>
            <extracomment>Central store: %d event waiting|Central store: %d events waiting</extracomment>
            <translation>Central: %d evento en espera|Central: %d eventos en espera</translation>
        </message>
        <message id="kCentralStatusStarting">
            <source>Centrala: łączenie</source>
            <extracomment>Central store: connecting</extracomment>
            <translation>Central: conectando</translation>
        </message>
        <message id="kCentralStatusError">
            <source>%s; ostatni błąd: %s</source>
            <extracomment>%s; last error: %s</extracomment>
            <translation>%s; último error: %s</translation>
        </message>
        <message id="kCentralStatusSent">
            <source>Centrala: wszystko wysłane</source>
            <extracomment>Central store: every event sent</extracomment>
            <translation>Central: todo enviado</translation>
        </message>
    </context>
    <context>
        <name>schedules</name>
        <message id="kSchDailyLimit">
            <source>Wyczerpano limit schematów dziennych!</source>
            <extracomment>Daily schedule limit exhausted!</extracomment>
            <translation>¡Se ha agotado el límite de horarios diarios!</translation>
        </message>
        <message id="kSchExists">
            <source>Podany schemat czasowy już istnieje</source>
            <extracomment>Entered schedule already exist</extracomment>
            <translation>El horario indicado ya existe</translation>
        </message>
        <message id="kSchDailyDefaultName">
            <source>Sch. dzienny </source>
            <extracomment>Daily sch. </extracomment>
            <translation>Hor. diario </translation>
        </message>
        <message id="kSchDeleteDaily">
            <source>Czy usunąć schemat dzienny?</source>
            <extracomment>Remove daily schedule?</extracomment>
            <translation>¿Eliminar el horario diario?</translation>
        </message>
        <message id="kSchFrameNotAdded">
            <source>Nie można dodać ramki czasowej</source>
            <extracomment>Time slot cennot be added</extracomment>
            <translation>No se puede añadir la franja horaria</translation>
        </message>
        <message id="kSchFrameCounters">
            <source>Liczba ramek czasowych %d   pozostało wolnych %d</source>
            <extracomment>Number of time slots %d   remained available %d</extracomment>
            <translation>Número de franjas horarias %d   quedan libres %d</translation>
        </message>
        <message id="kSchDailyMissing">
            <source>Schemat dzienny %d nie istnieje</source>
            <extracomment>Daily schedule %d does not exist</extracomment>
            <translation>El horario diario %d no existe</translation>
        </message>
        <message id="kSchFrameMissing">
            <source>Ramka %d nie istnieje</source>
            <extracomment>Frame %d does not exist</extracomment>
            <translation>La franja %d no existe</translation>
        </message>
        <message id="kSchInvalidTime">
            <source>Niepoprawny czas ramki (od 00:00 do 23:59, do najpóźniej 24:00)</source>
            <extracomment>Invalid frame time (from 00:00 to 23:59, to 24:00 at the latest)</extracomment>
            <translation>Hora de franja incorrecta (desde 00:00 hasta 23:59, hasta 24:00 como máximo)</translation>
        </message>
        <message id="kSchDailyUsedBy">
            <source>Schemat dzienny %s jest używany w schematach tygodniowych: %s.Te dni otrzymają brak dostępu.</source>
            <extracomment>Daily schedule %s is used in the weekly schedules: %s.
Those days will get no access.</extracomment>
            <translation>El horario diario %s se usa en los horarios semanales: %s.
Esos días quedarán sin acceso.</translation>
        </message>
        <message id="kSchWeeklyLimit">
            <source>Wyczerpano limit schematów tygodniowych!</source>
            <extracomment>Weekly schedule limit is finished</extracomment>
            <translation>¡Se ha agotado el límite de horarios semanales!</translation>
        </message>
        <message id="kSchWeeklyDefaultName">
            <source>Schem. tyg. </source>
            <extracomment>Weekly sch. </extracomment>
            <translation>Hor. semanal </translation>
        </message>
        <message id="kSchWeeklyUsedByUsers">
            <source>Schemat %s został już przydzielony użytkownikom!Usunięcie schematu spowoduje ustawienie brak dostępu tym użytkownikom.</source>
            <extracomment>Schedule %s has already been assigned to users!
Removing the schedule will set no access for those users.</extracomment>
            <translation>¡El horario %s ya está asignado a usuarios!
Eliminar el horario dejará sin acceso a esos usuarios.</translation>
        </message>
        <message id="kSchWeeklyUsedByDoor">
            <source>Schemat %s jest wykorzystywany do sterowania odblokowaniem/zablokowaniem przejścia!</source>
            <extracomment>Schedule %s controls the door unblocking/blocking!</extracomment>
            <translation>¡El horario %s se usa para controlar el desbloqueo/bloqueo del paso!</translation>
        </message>
        <message id="kSchDeleteWeekly">
            <source>Czy usunąć schemat tygodniowy?</source>
            <extracomment>Remove weekly schedule?</extracomment>
            <translation>¿Eliminar el horario semanal?</translation>
        </message>
        <message id="kSchAttention">
            <source>Uwaga!</source>
            <extracomment>Warning!</extracomment>
            <translation>¡Atención!</translation>
        </message>
        <message id="kSchWeeklyCounters">
            <source>Liczba schematów tygodniowych %d   pozostało wolnych %d</source>
            <extracomment>Number of weekly schedules %d   remained available %d</extracomment>
            <translation>Número de horarios semanales %d   quedan libres %d</translation>
        </message>
        <message id="kSchWeeklyMissing">
            <source>Schemat tygodniowy %d nie istnieje</source>
            <extracomment>Weekly schedule %d does not exist</extracomment>
            <translation>El horario semanal %d no existe</translation>
        </message>
        <message id="kSchWeeklyForDoor">
            <source>Schemat %s steruje przejściem i nie może być przydzielony użytkownikom</source>
            <extracomment>Schedule %s controls the passage and cannot be assigned to users</extracomment>
            <translation>El horario %s controla el paso y no se puede asignar a usuarios</translation>
        </message>
        <message id="kSchUserMissing">
            <source>Użytkownik %d nie istnieje</source>
            <extracomment>User %d does not exist</extracomment>
            <translation>El usuario %d no existe</translation>
        </message>
        <message id="kSchGroupMissing">
            <source>Grupa %d nie istnieje</source>
            <extracomment>Group %d does not exist</extracomment>
            <translation>El grupo %d no existe</translation>
        </message>
        <message id="kSchModuleMissing">
            <source>Moduł o adresie %d nie istnieje</source>
            <extracomment>The module of address %d does not exist</extracomment>
            <translation>El módulo con dirección %d no existe</translation>
        </message>
        <message id="kSchAccess">
            <source>Dostęp</source>
            <extracomment>Access</extracomment>
            <translation>Acceso</translation>
        </message>
        <message id="kSchNoAccess">
            <source>Brak dostępu</source>
            <extracomment>Access denied</extracomment>
            <translation>Sin acceso</translation>
        </message>
        <message id="kSchNoChange">
            <source>   -----</source>
            <extracomment>   -----</extracomment>
            <translation>   -----</translation>
        </message>
        <message id="kSchDoorOpenAllDay">
            <source>Przejście otwarte cały czas</source>
            <extracomment>Passage open all the time</extracomment>
            <translation>Paso abierto todo el tiempo</translation>
        </message>
        <message id="kSchDoorClosedAllDay">
            <source>Przejście zamknięte cały czas</source>
            <extracomment>Passage closed all the time</extracomment>
            <translation>Paso cerrado todo el tiempo</translation>
        </message>
        <message id="kSchExceptionDefaultName">
            <source>Wyjątek</source>
            <extracomment>Exception</extracomment>
            <translation>Excepción</translation>
        </message>
        <message id="kSchNotContinuous">
            <source>Nie można utworzyć wyjątku ponieważzaznaczony przedział czasu nie jest ciągły!</source>
            <extracomment>Cannot create an exception because
the marked time span is not continuous!</extracomment>
            <translation>No se puede crear la excepción porque
¡el intervalo de tiempo marcado no es continuo!</translation>
        </message>
        <message id="kSchEnterExceptionName">
            <source>Wprowadź nazwę wyjątku!</source>
            <extracomment>Enter the exception name!</extracomment>
            <translation>¡Introduzca el nombre de la excepción!</translation>
        </message>
        <message id="kSchEnterCorrectDate">
            <source>Wprowadź poprawną datę!</source>
            <extracomment>Enter the correct date!</extracomment>
            <translation>¡Introduzca una fecha correcta!</translation>
        </message>
        <message id="kSchExcDailyDefaultName">
            <source>Sch. dzienny wyj. </source>
            <extracomment>Exceptional daily schedule</extracomment>
            <translation>Hor. diario exc. </translation>
        </message>
        <message id="kSchDeleteExcDaily">
            <source>Czy usunąć wyjątkowy schemat dzienny?</source>
            <extracomment>Remove exceptional daily schedule?</extracomment>
            <translation>¿Eliminar el horario diario excepcional?</translation>
        </message>
        <message id="kSchExceptionLimit">
            <source>Wyczerpano limit wyjątków!</source>
            <extracomment>The exception limit has been reached!</extracomment>
            <translation>¡Se ha agotado el límite de excepciones!</translation>
        </message>
        <message id="kSchExcScheduleLimit">
            <source>Wyczerpano limit wyjątkowych schematów dziennych!</source>
            <extracomment>The limit of exceptional daily schedules has been reached!</extracomment>
            <translation>¡Se ha agotado el límite de horarios diarios excepcionales!</translation>
        </message>
        <message id="kSchExcFrameLimit">
            <source>Wyczerpano limit wyjątkowych ramek czasowych!</source>
            <extracomment>The limit of exceptional time frames has been reached!</extracomment>
            <translation>¡Se ha agotado el límite de franjas horarias excepcionales!</translation>
        </message>
        <message id="kSchEndBeforeStart">
            <source>Koniec wyjątku nie może być wcześniejszy niż jego początek!</source>
            <extracomment>The end of an exception cannot be earlier than its start!</extracomment>
            <translation>¡El fin de una excepción no puede ser anterior a su inicio!</translation>
        </message>
        <message id="kSchExceptionMissing">
            <source>Wyjątek %d nie istnieje</source>
            <extracomment>Exception %d does not exist</extracomment>
            <translation>La excepción %d no existe</translation>
        </message>
        <message id="kSchExcScheduleMissing">
            <source>Wyjątkowy schemat dzienny %d nie istnieje</source>
            <extracomment>Exceptional daily schedule %d does not exist</extracomment>
            <translation>El horario diario excepcional %d no existe</translation>
        </message>
        <message id="kSchExcFrameAfterEnd">
            <source>Ostatnia ramka kończy się o północy: nie można dodać następnej</source>
            <extracomment>The last frame ends at midnight: no further one can be added</extracomment>
            <translation>La última franja termina a medianoche: no se puede añadir otra</translation>
        </message>
        <message id="kSchNoMarkedDays">
            <source>Nie zaznaczono żadnego dnia</source>
            <extracomment>No day is marked</extracomment>
            <translation>No se ha marcado ningún día</translation>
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
            <translation>Mi</translation>
        </message>
        <message id="kSchDayMon+3">
            <source>Cz</source>
            <extracomment>Th</extracomment>
            <translation>Ju</translation>
        </message>
        <message id="kSchDayMon+4">
            <source>Pt</source>
            <extracomment>Fr</extracomment>
            <translation>Vi</translation>
        </message>
        <message id="kSchDayMon+5">
            <source>So</source>
            <extracomment>Sa</extracomment>
            <translation>Sá</translation>
        </message>
        <message id="kSchDaySun">
            <source>Nd</source>
            <extracomment>Su</extracomment>
            <translation>Do</translation>
        </message>
        <message id="kExpModuleMissing">
            <source>Moduł o adresie %d nie istnieje w konfiguracji</source>
            <extracomment>The module of address %d does not exist in the configuration</extracomment>
            <translation>El módulo con dirección %d no existe en la configuración</translation>
        </message>
        <message id="kExpUserMissing">
            <source>Użytkownik %s nie istnieje</source>
            <extracomment>User %s does not exist</extracomment>
            <translation>El usuario %s no existe</translation>
        </message>
        <message id="kExpNoRecord">
            <source>Użytkownik nie ma zapisu dla modułu %d</source>
            <extracomment>The user has no record for module %d</extracomment>
            <translation>El usuario no tiene registro para el módulo %d</translation>
        </message>
        <message id="kExpNotPresent">
            <source>Użytkownik nie jest obecny w module %d</source>
            <extracomment>The user is not present in module %d</extracomment>
            <translation>El usuario no está presente en el módulo %d</translation>
        </message>
        <message id="kExpPresent">
            <source>Użytkownik jest obecny w module %d</source>
            <extracomment>The user is present in module %d</extracomment>
            <translation>El usuario está presente en el módulo %d</translation>
        </message>
        <message id="kExpNotYetWritten">
            <source>Użytkownik nie został jeszcze zapisany do modułu</source>
            <extracomment>The user has not been written to the module yet</extracomment>
            <translation>El usuario aún no se ha escrito en el módulo</translation>
        </message>
        <message id="kExpChangeNotWritten">
            <source>Zmiany użytkownika nie zostały jeszcze zapisane do modułu</source>
            <extracomment>The user's changes have not been written to the module yet</extracomment>
            <translation>Los cambios del usuario aún no se han escrito en el módulo</translation>
        </message>
        <message id="kExpRemovalPending">
            <source>Usunięcie użytkownika nie zostało jeszcze zapisane do modułu</source>
            <extracomment>The user's removal has not been written to the module yet</extracomment>
            <translation>La eliminación del usuario aún no se ha escrito en el módulo</translation>
        </message>
        <message id="kExpGroup">
            <source>Użytkownik należy do grupy %d: %s</source>
            <extracomment>The user belongs to group %d: %s</extracomment>
            <translation>El usuario pertenece al grupo %d: %s</translation>
        </message>
        <message id="kExpLimitZero">
            <source>Limit wejść: wyczerpany</source>
            <extracomment>Entry limit: used up</extracomment>
            <translation>Límite de entradas: agotado</translation>
        </message>
        <message id="kExpLimitOff">
            <source>Limit wejść: wyłączony</source>
            <extracomment>Entry limit: off</extracomment>
            <translation>Límite de entradas: desactivado</translation>
        </message>
        <message id="kExpLimitN">
            <source>Limit wejść: %d</source>
            <extracomment>Entry limit: %d</extracomment>
            <translation>Límite de entradas: %d</translation>
        </message>
        <message id="kExpWeeklyAccess">
            <source>Schemat użytkownika: Dostęp o każdej porze</source>
            <extracomment>User's schedule: Access at any time</extracomment>
            <translation>Horario del usuario: Acceso a cualquier hora</translation>
        </message>
        <message id="kExpWeeklyNoAccess">
            <source>Schemat użytkownika: Brak dostępu</source>
            <extracomment>User's schedule: No access</extracomment>
            <translation>Horario del usuario: Sin acceso</translation>
        </message>
        <message id="kExpWeeklyN">
            <source>Schemat tygodniowy użytkownika %d: %s</source>
            <extracomment>User's weekly schedule %d: %s</extracomment>
            <translation>Horario semanal del usuario %d: %s</translation>
        </message>
        <message id="kExpWeeklyMissing">
            <source>Schemat tygodniowy %d nie istnieje</source>
            <extracomment>Weekly schedule %d does not exist</extracomment>
            <translation>El horario semanal %d no existe</translation>
        </message>
        <message id="kExpException">
            <source>Wyjątek %d &quot;%s&quot; obejmuje datę %s: %s</source>
            <extracomment>Exception %d &quot;%s&quot; covers the date %s: %s</extracomment>
            <translation>La excepción %d &quot;%s&quot; abarca la fecha %s: %s</translation>
        </message>
        <message id="kExpExceptionNoChange">
            <source>Wyjątek %d &quot;%s&quot; obejmuje datę %s bez zmiany dla tego schematu</source>
            <extracomment>Exception %d &quot;%s&quot; covers the date %s without a change for this schedule</extracomment>
            <translation>La excepción %d &quot;%s&quot; abarca la fecha %s sin cambios para este horario</translation>
        </message>
        <message id="kExpDayValue">
            <source>Dzień %s: %s</source>
            <extracomment>Day %s: %s</extracomment>
            <translation>Día %s: %s</translation>
        </message>
        <message id="kExpInFrame">
            <source>Godzina %s mieści się w ramce %s-%s</source>
            <extracomment>The hour %s lies in the frame %s-%s</extracomment>
            <translation>La hora %s está dentro de la franja %s-%s</translation>
        </message>
        <message id="kExpNoFrame">
            <source>Godzina %s nie mieści się w żadnej ramce schematu %s</source>
            <extracomment>The hour %s lies in no frame of schedule %s</extracomment>
            <translation>La hora %s no está en ninguna franja del horario %s</translation>
        </message>
        <message id="kExpDoorBlockedTime">
            <source>Przejście zablokowane w godzinach %s-%s</source>
            <extracomment>Passage blocked in the hours %s-%s</extracomment>
            <translation>Paso bloqueado de %s a %s</translation>
        </message>
        <message id="kExpDoorBlockedSchedule">
            <source>Przejście zablokowane według schematu %d: %s</source>
            <extracomment>Passage blocked by schedule %d: %s</extracomment>
            <translation>Paso bloqueado según el horario %d: %s</translation>
        </message>
        <message id="kExpDoorUnblockedTime">
            <source>Przejście odblokowane w godzinach %s-%s</source>
            <extracomment>Passage unblocked in the hours %s-%s</extracomment>
            <translation>Paso desbloqueado de %s a %s</translation>
        </message>
        <message id="kExpDoorUnblockedSchedule">
            <source>Przejście odblokowane według schematu %d: %s</source>
            <extracomment>Passage unblocked by schedule %d: %s</extracomment>
            <translation>Paso desbloqueado según el horario %d: %s</translation>
        </message>
        <message id="kExpGranted">
            <source>Dostęp</source>
            <extracomment>Access</extracomment>
            <translation>Acceso</translation>
        </message>
        <message id="kExpDenied">
            <source>Brak dostępu</source>
            <extracomment>Access denied</extracomment>
            <translation>Sin acceso</translation>
        </message>
        <message id="kExpCardMissing">
            <source>Karta %s nie należy do żadnego użytkownika</source>
            <extracomment>The card %s belongs to no user</extracomment>
            <translation>La tarjeta %s no pertenece a ningún usuario</translation>
        </message>
        <message id="kExpExcDaily">
            <source>wyjątkowy schemat dzienny %d: %s</source>
            <extracomment>exceptional daily schedule %d: %s</extracomment>
            <translation>horario diario excepcional %d: %s</translation>
        </message>
        <message id="kSchRowExcFrames">
            <source>Ramki wyjątkowe</source>
            <extracomment>Exceptional frames</extracomment>
            <translation>Franjas excepcionales</translation>
        </message>
        <message id="kSchRowMissing">
            <source>brak</source>
            <extracomment>none</extracomment>
            <translation>ninguno</translation>
        </message>
        <message id="kHarCaption">
            <source>Harmonogramy dostępu użytkowników</source>
            <extracomment>Users access schedules</extracomment>
            <translation>Horarios de acceso de los usuarios</translation>
        </message>
        <message id="kHarWeeklyPart">
            <source>Schematy tygodniowe</source>
            <extracomment>Weekly schedules</extracomment>
            <translation>Horarios semanales</translation>
        </message>
        <message id="kHarNr">
            <source>Nr</source>
            <extracomment>No.</extracomment>
            <translation>N.º</translation>
        </message>
        <message id="kHarScheduleName">
            <source>Nazwa schematu</source>
            <extracomment>Schedule name</extracomment>
            <translation>Nombre del horario</translation>
        </message>
        <message id="kHarAddWeekly">
            <source>Dodaj harmonogram</source>
            <extracomment>Add schedule</extracomment>
            <translation>Añadir horario</translation>
        </message>
        <message id="kHarRemoveWeekly">
            <source>Usuń harmonogram</source>
            <extracomment>Remove schedule</extracomment>
            <translation>Eliminar horario</translation>
        </message>
        <message id="kHarWeeklyNumberHint">
            <source>Numer nowego schematu tygodniowego</source>
            <extracomment>Number of the new weekly schedule</extracomment>
            <translation>Número del nuevo horario semanal</translation>
        </message>
        <message id="kHarExceptions">
            <source>Wyjątki</source>
            <extracomment>Exceptions</extracomment>
            <translation>Excepciones</translation>
        </message>
        <message id="kHarExceptionDetails">
            <source>Szczegóły wyjątków</source>
            <extracomment>Exceptions details</extracomment>
            <translation>Detalles de las excepciones</translation>
        </message>
        <message id="kHarRead">
            <source>Odczyt</source>
            <extracomment>Read</extracomment>
            <translation>Lectura</translation>
        </message>
        <message id="kHarWrite">
            <source>Zapis</source>
            <extracomment>Save</extracomment>
            <translation>Escritura</translation>
        </message>
        <message id="kHarAskRead">
            <source>Czy odczytać harmonogramy z modułów?</source>
            <extracomment>Read schedules from modules?</extracomment>
            <translation>¿Leer los horarios de los módulos?</translation>
        </message>
        <message id="kHarAskWrite">
            <source>Czy zapisać harmonogramy do modułów?</source>
            <extracomment>Save schedules to modules?</extracomment>
            <translation>¿Guardar los horarios en los módulos?</translation>
        </message>
        <message id="kHarLp">
            <source>Lp.</source>
            <extracomment>No.</extracomment>
            <translation>N.º</translation>
        </message>
        <message id="kHarTimeSlots">
            <source>Ramki czasowe</source>
            <extracomment>Time slots</extracomment>
            <translation>Franjas horarias</translation>
        </message>
        <message id="kHarFrom">
            <source>od</source>
            <extracomment>from</extracomment>
            <translation>desde</translation>
        </message>
        <message id="kHarTo">
            <source>do</source>
            <extracomment>to</extracomment>
            <translation>hasta</translation>
        </message>
        <message id="kHarAddDaily">
            <source>Dodaj s. dzienny</source>
            <extracomment>Add daily sch.</extracomment>
            <translation>Añadir h. diario</translation>
        </message>
        <message id="kHarRemoveDaily">
            <source>Usuń s. dzienny</source>
            <extracomment>Remove daily sch.</extracomment>
            <translation>Eliminar h. diario</translation>
        </message>
        <message id="kHarAddFrame">
            <source>Dodaj ramkę</source>
            <extracomment>Add frame</extracomment>
            <translation>Añadir franja</translation>
        </message>
        <message id="kHarRemoveFrame">
            <source>Usuń ramkę</source>
            <extracomment>Remove frame</extracomment>
            <translation>Eliminar franja</translation>
        </message>
        <message id="kHarDailyNumberHint">
            <source>Numer nowego schematu dziennego</source>
            <extracomment>New daily schedule number</extracomment>
            <translation>Número del nuevo horario diario</translation>
        </message>
        <message id="kHarFrameListHint">
            <source>Lista ramek czasowych</source>
            <extracomment>List of time frames</extracomment>
            <translation>Lista de franjas horarias</translation>
        </message>
        <message id="kHarDailyPart">
            <source>Schematy dzienne</source>
            <extracomment>Daily schedules</extracomment>
            <translation>Horarios diarios</translation>
        </message>
        <message id="kHarDailySchedule">
            <source>Schem. dzienne</source>
            <extracomment>Daily sched.</extracomment>
            <translation>Hor. diarios</translation>
        </message>
        <message id="kWyjCaption">
            <source>Kalendarz dat wyjątkowych</source>
            <extracomment>Exceptional dates calendar</extracomment>
            <translation>Calendario de fechas excepcionales</translation>
        </message>
        <message id="kWyjPriority">
            <source>Priorytet wyjątku</source>
            <extracomment>Exception priority</extracomment>
            <translation>Prioridad de la excepción</translation>
        </message>
        <message id="kWyjAdd">
            <source>Dodaj</source>
            <extracomment>Add</extracomment>
            <translation>Añadir</translation>
        </message>
        <message id="kWyjRemove">
            <source>Usuń</source>
            <extracomment>Remove</extracomment>
            <translation>Eliminar</translation>
        </message>
        <message id="kWyjDetails">
            <source>Szczegóły</source>
            <extracomment>Details</extracomment>
            <translation>Detalles</translation>
        </message>
        <message id="kWyjName">
            <source>Nazwa</source>
            <extracomment>Name</extracomment>
            <translation>Nombre</translation>
        </message>
        <message id="kWyjDay">
            <source>Dzień wyjątku</source>
            <extracomment>Exception day</extracomment>
            <translation>Día de la excepción</translation>
        </message>
        <message id="kWyjEveryYear">
            <source>Stosuj ten wyjątek każdego roku</source>
            <extracomment>Apply this exception every year</extracomment>
            <translation>Aplicar esta excepción todos los años</translation>
        </message>
        <message id="kWyjOneDay">
            <source>Wyjątek jednodniowy</source>
            <extracomment>One-day exception </extracomment>
            <translation>Excepción de un día</translation>
        </message>
        <message id="kWyjApply">
            <source>Zastosuj</source>
            <extracomment>Apply</extracomment>
            <translation>Aplicar</translation>
        </message>
        <message id="kWyjRemoveMarking">
            <source>Usuń zaznaczenie</source>
            <extracomment>Remove marking</extracomment>
            <translation>Quitar la marca</translation>
        </message>
        <message id="kWyjCreate">
            <source>Utwórz wyjątek</source>
            <extracomment>Create exception</extracomment>
            <translation>Crear excepción</translation>
        </message>
        <message id="kWyjEnd">
            <source>do</source>
            <extracomment>to</extracomment>
            <translation>hasta</translation>
        </message>
        <message id="kWyjMonth1">
            <source>Styczeń</source>
            <extracomment>January</extracomment>
            <translation>Enero</translation>
        </message>
        <message id="kWyjMonth1+1">
            <source>Luty</source>
            <extracomment>February</extracomment>
            <translation>Febrero</translation>
        </message>
        <message id="kWyjMonth1+2">
            <source>Marzec</source>
            <extracomment>March</extracomment>
            <translation>Marzo</translation>
        </message>
        <message id="kWyjMonth1+3">
            <source>Kwiecień</source>
            <extracomment>April</extracomment>
            <translation>Abril</translation>
        </message>
        <message id="kWyjMonth1+4">
            <source>Maj</source>
            <extracomment>May</extracomment>
            <translation>Mayo</translation>
        </message>
        <message id="kWyjMonth1+5">
            <source>Czerwiec</source>
            <extracomment>June</extracomment>
            <translation>Junio</translation>
        </message>
        <message id="kWyjMonth1+6">
            <source>Lipiec</source>
            <extracomment>July</extracomment>
            <translation>Julio</translation>
        </message>
        <message id="kWyjMonth1+7">
            <source>Sierpień</source>
            <extracomment>August</extracomment>
            <translation>Agosto</translation>
        </message>
        <message id="kWyjMonth1+8">
            <source>Wrzesień</source>
            <extracomment>September</extracomment>
            <translation>Septiembre</translation>
        </message>
        <message id="kWyjMonth1+9">
            <source>Październik</source>
            <extracomment>October</extracomment>
            <translation>Octubre</translation>
        </message>
        <message id="kWyjMonth1+10">
            <source>Listopad</source>
            <extracomment>November</extracomment>
            <translation>Noviembre</translation>
        </message>
        <message id="kWyjMonth1+11">
            <source>Grudzień</source>
            <extracomment>December</extracomment>
            <translation>Diciembre</translation>
        </message>
        <message id="kDetCaption">
            <source>Szczegóły wyjątków</source>
            <extracomment>Exceptions details</extracomment>
            <translation>Detalles de las excepciones</translation>
        </message>
        <message id="kDetExcSchedules">
            <source>Schematy dzienne wyjątkowe</source>
            <extracomment>Exceptional daily schedules</extracomment>
            <translation>Horarios diarios excepcionales</translation>
        </message>
        <message id="kDetExcFrames">
            <source>Ramki czasowe wyjątkowe</source>
            <extracomment>Exceptional slots</extracomment>
            <translation>Franjas horarias excepcionales</translation>
        </message>
        <message id="kDetAddSchedule">
            <source>Dodaj schemat</source>
            <extracomment>Add schedule</extracomment>
            <translation>Añadir horario</translation>
        </message>
        <message id="kDetRemoveSchedule">
            <source>Usuń schemat</source>
            <extracomment>Remove schedule</extracomment>
            <translation>Eliminar horario</translation>
        </message>
        <message id="kDetExceptionsRows">
            <source>Wyjątki</source>
            <extracomment>Exceptions</extracomment>
            <translation>Excepciones</translation>
        </message>
        <message id="kDetWeeklyRows">
            <source>Schemat tygodniowy</source>
            <extracomment>Weekly schedule</extracomment>
            <translation>Horario semanal</translation>
        </message>
        <message id="kDetValueColumn">
            <source>Sch. dzienny wyjątkowy</source>
            <extracomment>Exceptional daily sch.</extracomment>
            <translation>Hor. diario excepcional</translation>
        </message>
        <message id="kDetToggleView">
            <source>Widok</source>
            <extracomment>View</extracomment>
            <translation>Vista</translation>
        </message>
        <message id="kHarNewNumber">
            <source>Nowy nr:</source>
            <extracomment>New no.:</extracomment>
            <translation>Nuevo n.º:</translation>
        </message>
        <message id="kHarJobRunning">
            <source>Trwa transmisja: harmonogramy można tylko oglądać</source>
            <extracomment>Transmission in progress: the schedules can only be viewed</extracomment>
            <translation>Transmisión en curso: los horarios solo se pueden consultar</translation>
        </message>
    </context>
    <context>
        <name>attendance</name>
        <message id="kAttNoPassage">
            <source>Nie wybrano żadnego przejścia</source>
            <extracomment>None of the door has been selected</extracomment>
            <translation>No se ha seleccionado ningún paso</translation>
        </message>
        <message id="kAttRuleExists">
            <source>Ta reguła już istnieje!</source>
            <extracomment>This rule already exists!</extracomment>
            <translation>¡Esta regla ya existe!</translation>
        </message>
        <message id="kAttRuleName">
            <source>Reguła nr %d</source>
            <extracomment>Rule no. %d</extracomment>
            <translation>Regla n.º %d</translation>
        </message>
        <message id="kAttRulesCaption">
            <source>Reguły wejścia/wyjścia</source>
            <extracomment>Entry/exit rules</extracomment>
            <translation>Reglas de entrada/salida</translation>
        </message>
        <message id="kAttDoorsCaption">
            <source>Przejścia</source>
            <extracomment>Doors</extracomment>
            <translation>Pasos</translation>
        </message>
        <message id="kAttAdd">
            <source>Dodaj</source>
            <extracomment>Add</extracomment>
            <translation>Añadir</translation>
        </message>
        <message id="kAttEdit">
            <source>Edytuj</source>
            <extracomment>Edit</extracomment>
            <translation>Editar</translation>
        </message>
        <message id="kAttRemove">
            <source>Usuń</source>
            <extracomment>Remove</extracomment>
            <translation>Eliminar</translation>
        </message>
        <message id="kAttOk">
            <source>OK</source>
            <extracomment>OK</extracomment>
            <translation>Aceptar</translation>
        </message>
        <message id="kAttCancel">
            <source>Anuluj</source>
            <extracomment>Cancel</extracomment>
            <translation>Cancelar</translation>
        </message>
        <message id="kAttAskRemove">
            <source>Czy usunąć regułę?</source>
            <extracomment>Delete the rule?</extracomment>
            <translation>¿Eliminar la regla?</translation>
        </message>
        <message id="kAttModules">
            <source>Moduły</source>
            <extracomment>Modules</extracomment>
            <translation>Módulos</translation>
        </message>
        <message id="kAttEntrances">
            <source>Wejścia</source>
            <extracomment>Entrances</extracomment>
            <translation>Entradas</translation>
        </message>
        <message id="kAttExits">
            <source>Wyjścia</source>
            <extracomment>Exits</extracomment>
            <translation>Salidas</translation>
        </message>
        <message id="kAttBothRoles">
            <source>Terminal %s modułu %d nie może być jednocześnie wejściem i wyjściem</source>
            <extracomment>Terminal %s of module %d cannot be an entry and an exit</extracomment>
            <translation>El terminal %s del módulo %d no puede ser entrada y salida a la vez</translation>
        </message>
        <message id="kAttSaveRule">
            <source>Zapisz regułę</source>
            <extracomment>Save rule</extracomment>
            <translation>Guardar regla</translation>
        </message>
        <message id="kAttNewRule">
            <source>Nowa reguła</source>
            <extracomment>New rule</extracomment>
            <translation>Nueva regla</translation>
        </message>
        <message id="kAttRuleMissing">
            <source>Nie ma reguły nr %d</source>
            <extracomment>There is no rule no. %d</extracomment>
            <translation>No existe la regla n.º %d</translation>
        </message>
        <message id="kAttDbFailed">
            <source>Baza zdarzeń nie przyjęła zmiany: %s</source>
            <extracomment>The event database refused the change: %s</extracomment>
            <translation>La base de eventos no aceptó el cambio: %s</translation>
        </message>
        <message id="kAttRule">
            <source>Reguła</source>
            <extracomment>Rule</extracomment>
            <translation>Regla</translation>
        </message>
        <message id="kAttReportCaption">
            <source>Raport obecności</source>
            <extracomment>Presence report</extracomment>
            <translation>Informe de presencia</translation>
        </message>
        <message id="kAttNoUser">
            <source>Nie wybrano żadnego użytkownika</source>
            <extracomment>User was not selected</extracomment>
            <translation>No se ha seleccionado ningún usuario</translation>
        </message>
        <message id="kAttWait">
            <source>Czekaj</source>
            <extracomment>Wait</extracomment>
            <translation>Espere</translation>
        </message>
        <message id="kAttCreating">
            <source>Tworzenie raportu</source>
            <extracomment>Report creating</extracomment>
            <translation>Creación del informe</translation>
        </message>
        <message id="kAttByName">
            <source>Raport na podstawie nazwy</source>
            <extracomment>Report based on name</extracomment>
            <translation>Informe por nombre</translation>
        </message>
        <message id="kAttById">
            <source>Raport na podstawie nr ID</source>
            <extracomment>Report based on ID number</extracomment>
            <translation>Informe por n.º de ID</translation>
        </message>
        <message id="kAttEntry">
            <source>Wejście</source>
            <extracomment>Entry</extracomment>
            <translation>Entrada</translation>
        </message>
        <message id="kAttExit">
            <source>Wyjście</source>
            <extracomment>Exit</extracomment>
            <translation>Salida</translation>
        </message>
        <message id="kAttNoDirection">
            <source>----</source>
            <extracomment>----</extracomment>
            <translation>----</translation>
        </message>
        <message id="kAttOnDuty">
            <source>służbowe</source>
            <extracomment>on duty</extracomment>
            <translation>de guardia</translation>
        </message>
        <message id="kAttDefaultEntry">
            <source>Domyślne wejście</source>
            <extracomment>Default entry</extracomment>
            <translation>Entrada predeterminada</translation>
        </message>
        <message id="kAttDefaultExit">
            <source>Domyślne wyjście</source>
            <extracomment>Default exit</extracomment>
            <translation>Salida predeterminada</translation>
        </message>
        <message id="kAttRun">
            <source>Wykonaj</source>
            <extracomment>Run</extracomment>
            <translation>Ejecutar</translation>
        </message>
        <message id="kAttRecalculate">
            <source>Przelicz</source>
            <extracomment>Recalculate</extracomment>
            <translation>Recalcular</translation>
        </message>
        <message id="kAttExport">
            <source>Eksport</source>
            <extracomment>Export</extracomment>
            <translation>Exportar</translation>
        </message>
        <message id="kAttPrint">
            <source>Wydruk</source>
            <extracomment>Print</extracomment>
            <translation>Imprimir</translation>
        </message>
        <message id="kAttExportAs">
            <source>Eksport zdarzeń w formacie %s</source>
            <extracomment>Export events in %s format</extracomment>
            <translation>Exportar eventos en formato %s</translation>
        </message>
        <message id="kAttSymfonia">
            <source>Symfonia</source>
            <extracomment>Symfonia</extracomment>
            <translation>Symfonia</translation>
        </message>
        <message id="kAttSetTime">
            <source>Ustaw czas</source>
            <extracomment>Set time</extracomment>
            <translation>Ajustar hora</translation>
        </message>
        <message id="kAttFromDay">
            <source>Od dnia</source>
            <extracomment>From day</extracomment>
            <translation>Desde el día</translation>
        </message>
        <message id="kAttToDay">
            <source>Do dnia</source>
            <extracomment>To day</extracomment>
            <translation>Hasta el día</translation>
        </message>
        <message id="kAttDefaultEntryTime">
            <source>Domyślna godzina wejścia</source>
            <extracomment>Default entry time</extracomment>
            <translation>Hora de entrada predeterminada</translation>
        </message>
        <message id="kAttDefaultExitTime">
            <source>Domyślna godzina wyjścia</source>
            <extracomment>Default exit time</extracomment>
            <translation>Hora de salida predeterminada</translation>
        </message>
        <message id="kAttFirstLast">
            <source>Tylko pierwsze wejście i ostatnie wyjście</source>
            <extracomment>Only the first entry and the last exit</extracomment>
            <translation>Solo la primera entrada y la última salida</translation>
        </message>
        <message id="kAttSkipOnDuty">
            <source>Pomiń przejścia służbowe</source>
            <extracomment>Skip on-duty passages</extracomment>
            <translation>Omitir pasos de guardia</translation>
        </message>
        <message id="kAttParameters">
            <source>Parametry raportu</source>
            <extracomment>Report parameters</extracomment>
            <translation>Parámetros del informe</translation>
        </message>
        <message id="kAttDate">
            <source>Data</source>
            <extracomment>Date</extracomment>
            <translation>Fecha</translation>
        </message>
        <message id="kAttNotEntered">
            <source>nie wprowadzono</source>
            <extracomment>not entered</extracomment>
            <translation>no introducido</translation>
        </message>
        <message id="kAttOn">
            <source>włączone</source>
            <extracomment>ON</extracomment>
            <translation>activado</translation>
        </message>
        <message id="kAttOff">
            <source>wyłączone</source>
            <extracomment>OFF</extracomment>
            <translation>desactivado</translation>
        </message>
        <message id="kAttNoTerminal">
            <source>---</source>
            <extracomment>---</extracomment>
            <translation>---</translation>
        </message>
        <message id="kAttRcpLeftOut">
            <source>Pominięto przejścia bez kierunku: %d</source>
            <extracomment>Passages without direction left out: %d</extracomment>
            <translation>Pasos sin dirección omitidos: %d</translation>
        </message>
        <message id="kAttUsers">
            <source>Użytkownicy</source>
            <extracomment>Users</extracomment>
            <translation>Usuarios</translation>
        </message>
        <message id="kAttNames">
            <source>Nazwy (oddzielone przecinkami)</source>
            <extracomment>Names (separated by commas)</extracomment>
            <translation>Nombres (separados por comas)</translation>
        </message>
        <message id="kAttSystem">
            <source>System</source>
            <extracomment>System</extracomment>
            <translation>Sistema</translation>
        </message>
        <message id="kAttRules">
            <source>Reguły...</source>
            <extracomment>Rules...</extracomment>
            <translation>Reglas...</translation>
        </message>
        <message id="kAttNoRule">
            <source>Nie wybrano reguły</source>
            <extracomment>No rule is chosen</extracomment>
            <translation>No se ha elegido ninguna regla</translation>
        </message>
        <message id="kAttReportFailed">
            <source>Nie udało się utworzyć raportu: %s</source>
            <extracomment>The report could not be made: %s</extracomment>
            <translation>No se pudo crear el informe: %s</translation>
        </message>
        <message id="kAttControlCaption">
            <source>Kontrola obecności</source>
            <extracomment>Presence control</extracomment>
            <translation>Control de presencia</translation>
        </message>
        <message id="kAttPresentCount">
            <source>Ilość użytkowników obecnych</source>
            <extracomment>Amount of present user</extracomment>
            <translation>Número de usuarios presentes</translation>
        </message>
        <message id="kAttAbsentCount">
            <source>Ilość użytkowników nieobecnych</source>
            <extracomment>Amount of absent user</extracomment>
            <translation>Número de usuarios ausentes</translation>
        </message>
        <message id="kAttProperties">
            <source>Właściwości</source>
            <extracomment>Properties</extracomment>
            <translation>Propiedades</translation>
        </message>
        <message id="kAttShowDetails">
            <source>Pokaż szczegóły</source>
            <extracomment>Show details</extracomment>
            <translation>Mostrar detalles</translation>
        </message>
        <message id="kAttTracking">
            <source>Śledzenie</source>
            <extracomment>Tracking</extracomment>
            <translation>Seguimiento</translation>
        </message>
        <message id="kAttResetState">
            <source>Resetuj stan</source>
            <extracomment>Reset state</extracomment>
            <translation>Restablecer estado</translation>
        </message>
        <message id="kAttNone">
            <source>brak</source>
            <extracomment>none</extracomment>
            <translation>ninguno</translation>
        </message>
        <message id="kAttNoControl">
            <source>Nie kontroluj</source>
            <extracomment>Do not check</extracomment>
            <translation>No controlar</translation>
        </message>
        <message id="kAttByHours">
            <source>Wg godzin</source>
            <extracomment>By hours</extracomment>
            <translation>Por horas</translation>
        </message>
        <message id="kAttByWeekly">
            <source>Wg schematu tygodniowego</source>
            <extracomment>By weekly schedule</extracomment>
            <translation>Por horario semanal</translation>
        </message>
        <message id="kAttTimeControl">
            <source>Kontroluj czas wejścia/wyjścia</source>
            <extracomment>Entry/exit time control</extracomment>
            <translation>Controlar la hora de entrada/salida</translation>
        </message>
        <message id="kAttRollCall">
            <source>Lista obecnych</source>
            <extracomment>List of those present</extracomment>
            <translation>Lista de presentes</translation>
        </message>
        <message id="kAttStateAbsent">
            <source>nieobecny</source>
            <extracomment>absent</extracomment>
            <translation>ausente</translation>
        </message>
        <message id="kAttStateMissing">
            <source>brak w czasie pracy</source>
            <extracomment>absent during working time</extracomment>
            <translation>ausente en horario laboral</translation>
        </message>
        <message id="kAttStatePresent">
            <source>obecny</source>
            <extracomment>present</extracomment>
            <translation>presente</translation>
        </message>
        <message id="kAttStateCameIn">
            <source>wszedł w czasie pracy</source>
            <extracomment>came in during working time</extracomment>
            <translation>entró en horario laboral</translation>
        </message>
        <message id="kAttStateLeft">
            <source>wyszedł w czasie pracy</source>
            <extracomment>left during working time</extracomment>
            <translation>salió en horario laboral</translation>
        </message>
        <message id="kAttStateLeftOnDuty">
            <source>wyszedł służbowo w czasie pracy</source>
            <extracomment>left on duty during working time</extracomment>
            <translation>salió de servicio en horario laboral</translation>
        </message>
        <message id="kAttLogOutAtHourOut">
            <source>O godzinie wyjścia</source>
            <extracomment>At the exit hour</extracomment>
            <translation>A la hora de salida</translation>
        </message>
        <message id="kAttCmdSummary">
            <source>reguły wejścia/wyjścia, raport obecności i kto jest obecny</source>
            <extracomment>attendance rules, the presence report and who is in</extracomment>
            <translation>reglas de entrada/salida, informe de presencia y quién está presente</translation>
        </message>
        <message id="kAttCmdRuleAdded">
            <source>Zapisano regułę nr %d</source>
            <extracomment>Rule no. %d saved</extracomment>
            <translation>Regla n.º %d guardada</translation>
        </message>
        <message id="kAttCmdRuleRemoved">
            <source>Usunięto regułę nr %d</source>
            <extracomment>Rule no. %d removed</extracomment>
            <translation>Regla n.º %d eliminada</translation>
        </message>
        <message id="kAttCmdBadTerminal">
            <source>Terminal to adres z literą A lub B: %s</source>
            <extracomment>A terminal is an address followed by A or B: %s</extracomment>
            <translation>Un terminal es una dirección seguida de A o B: %s</translation>
        </message>
        <message id="kAttCmdOneUserChoice">
            <source>Użytkowników wybiera się raz: --users, --groups, --name albo --all-users</source>
            <extracomment>Choose the users once: --users, --groups, --name or --all-users</extracomment>
            <translation>Los usuarios se eligen una sola vez: --users, --groups, --name o --all-users</translation>
        </message>
        <message id="kAttCmdBadTime">
            <source>Godzina ma postać HH:MM: %s</source>
            <extracomment>A time is HH:MM: %s</extracomment>
            <translation>Una hora tiene la forma HH:MM: %s</translation>
        </message>
        <message id="kAttCmdEmpty">
            <source>Nie znaleziono przejść</source>
            <extracomment>No passages were found</extracomment>
            <translation>No se encontraron pasos</translation>
        </message>
        <message id="kAttCmdWritten">
            <source>Zapisano: %s</source>
            <extracomment>Written: %s</extracomment>
            <translation>Escrito: %s</translation>
        </message>
    </context>
    <context>
        <name>maps</name>
        <message id="kMapsDamaged">
            <source>Plik map %s jest uszkodzony albo zaszyfrowany innym kluczem: mapy nie zostały wczytane, a przed następnym zapisem plik zostanie zachowany jako kopia.</source>
            <extracomment>The map file %s is damaged or encrypted with another key: the maps were not loaded, and the file will be kept as a copy before the next save.</extracomment>
            <translation>El archivo de planos %s está dañado o cifrado con otra clave: los planos no se han cargado y el archivo se conservará como copia antes del próximo guardado.</translation>
        </message>
        <message id="kMapsUnreadable">
            <source>Nie można odczytać pliku map %s (%s): mapy nie zostały wczytane.</source>
            <extracomment>Cannot read the map file %s (%s): the maps were not loaded.</extracomment>
            <translation>No se puede leer el archivo de planos %s (%s): los planos no se han cargado.</translation>
        </message>
        <message id="kMapsWriteFailed">
            <source>Nie można zapisać pliku map %s (%s); poprzedni plik pozostał bez zmian.</source>
            <extracomment>Cannot write the map file %s (%s); the previous file was left unchanged.</extracomment>
            <translation>No se puede escribir el archivo de planos %s (%s); el archivo anterior se ha dejado sin cambios.</translation>
        </message>
        <message id="kMapsKeepFailed">
            <source>Nie można zachować uszkodzonego pliku map %s jako %s (%s): plik map nie został zapisany.</source>
            <extracomment>Cannot keep the damaged map file %s as %s (%s): the map file was not written.</extracomment>
            <translation>No se puede conservar el archivo de planos dañado %s como %s (%s): el archivo de planos no se ha escrito.</translation>
        </message>
        <message id="kMapsDamagedKept">
            <source>Uszkodzony plik map zachowano jako %s.</source>
            <extracomment>The damaged map file was kept as %s.</extracomment>
            <translation>El archivo de planos dañado se ha conservado como %s.</translation>
        </message>
        <message id="kMapsReasonCreate">
            <source>nie można utworzyć pliku tymczasowego</source>
            <extracomment>cannot create a temporary file</extracomment>
            <translation>no se puede crear un archivo temporal</translation>
        </message>
        <message id="kMapsReasonWrite">
            <source>błąd zapisu</source>
            <extracomment>write error</extracomment>
            <translation>error de escritura</translation>
        </message>
        <message id="kMapsReasonReplace">
            <source>nie można zastąpić pliku</source>
            <extracomment>cannot replace the file</extracomment>
            <translation>no se puede sustituir el archivo</translation>
        </message>
        <message id="kMapsReasonFolder">
            <source>nie można utworzyć folderu</source>
            <extracomment>cannot create the folder</extracomment>
            <translation>no se puede crear la carpeta</translation>
        </message>
        <message id="kMapsListCaption">
            <source>Mapy</source>
            <extracomment>Site plans</extracomment>
            <translation>Planos</translation>
        </message>
        <message id="kMapsAdd">
            <source>Dodaj</source>
            <extracomment>Add</extracomment>
            <translation>Añadir</translation>
        </message>
        <message id="kMapsRemove">
            <source>Usuń</source>
            <extracomment>Remove</extracomment>
            <translation>Eliminar</translation>
        </message>
        <message id="kMapsShow">
            <source>Pokaż</source>
            <extracomment>Show</extracomment>
            <translation>Mostrar</translation>
        </message>
        <message id="kMapsSettings">
            <source>Ustawienia</source>
            <extracomment>Settings</extracomment>
            <translation>Ajustes</translation>
        </message>
        <message id="kMapsClose">
            <source>Zamknij</source>
            <extracomment>Close</extracomment>
            <translation>Cerrar</translation>
        </message>
        <message id="kMapsGongSound">
            <source>Sygnał gongu</source>
            <extracomment>Gong signal</extracomment>
            <translation>Señal de gong</translation>
        </message>
        <message id="kMapsAlarmSound">
            <source>Sygnał alarmu</source>
            <extracomment>Alarm signal</extracomment>
            <translation>Señal de alarma</translation>
        </message>
        <message id="kMapsSoundFilter">
            <source>wav files (*.wav);;mid files (*.mid)</source>
            <extracomment>wav files (*.wav);;mid files (*.mid)</extracomment>
            <translation>Archivos wav (*.wav);;Archivos mid (*.mid)</translation>
        </message>
        <message id="kMapDialogCaption">
            <source>Konfiguracja mapy</source>
            <extracomment>Site plan configuration</extracomment>
            <translation>Configuración del plano</translation>
        </message>
        <message id="kMapName">
            <source>Nazwa mapy</source>
            <extracomment>Site plan name</extracomment>
            <translation>Nombre del plano</translation>
        </message>
        <message id="kMapPicture">
            <source>Obraz</source>
            <extracomment>Picture</extracomment>
            <translation>Imagen</translation>
        </message>
        <message id="kMapNewName">
            <source>Mapa nr</source>
            <extracomment>Site plan no.</extracomment>
            <translation>Plano núm.</translation>
        </message>
        <message id="kMapPictureError">
            <source>Błąd otwarcia pliku graficznego!
Plik uszkodzony lub nieobługiwany format.</source>
            <extracomment>Error opening the image file!
The file is damaged or its format is not supported.</extracomment>
            <translation>¡Error al abrir el archivo de imagen!
El archivo está dañado o su formato no es compatible.</translation>
        </message>
        <message id="kMapNoPicture">
            <source>Nie wybrano mapy</source>
            <extracomment>No site plan picture chosen</extracomment>
            <translation>No se ha elegido ningún plano</translation>
        </message>
        <message id="kMapOk">
            <source>OK</source>
            <extracomment>OK</extracomment>
            <translation>Aceptar</translation>
        </message>
        <message id="kMapCancel">
            <source>Anuluj</source>
            <extracomment>Cancel</extracomment>
            <translation>Cancelar</translation>
        </message>
        <message id="kMapPictureFilter">
            <source>Obrazy (*.png *.jpg *.jpeg *.bmp *.gif *.svg);;Wszystkie pliki (*)</source>
            <extracomment>Pictures (*.png *.jpg *.jpeg *.bmp *.gif *.svg);;All files (*)</extracomment>
            <translation>Imágenes (*.png *.jpg *.jpeg *.bmp *.gif *.svg);;Todos los archivos (*)</translation>
        </message>
        <message id="kMapEdit">
            <source>Edycja mapy</source>
            <extracomment>Site plan edition</extracomment>
            <translation>Edición del plano</translation>
        </message>
        <message id="kMapPlan">
            <source>Plan</source>
            <extracomment>Map</extracomment>
            <translation>Plano</translation>
        </message>
        <message id="kMapWebCam">
            <source>WebCam</source>
            <extracomment>WebCam</extracomment>
            <translation>WebCam</translation>
        </message>
        <message id="kMapDoors">
            <source>Przejścia</source>
            <extracomment>Doors</extracomment>
            <translation>Pasos</translation>
        </message>
        <message id="kMapForced">
            <source>Wejście siłowe</source>
            <extracomment>Forced entry</extracomment>
            <translation>Entrada forzada</translation>
        </message>
        <message id="kMapLongOpen">
            <source>Długo otwarte drzwi</source>
            <extracomment>Long open door</extracomment>
            <translation>Puerta abierta demasiado tiempo</translation>
        </message>
        <message id="kMapUnblocked">
            <source>Przejście odblokowane</source>
            <extracomment>Door unblocked</extracomment>
            <translation>Paso desbloqueado</translation>
        </message>
        <message id="kMapBlocked">
            <source>Przejście zablokowane</source>
            <extracomment>Door blocked</extracomment>
            <translation>Paso bloqueado</translation>
        </message>
        <message id="kMapModuleState">
            <source>Stan modułu</source>
            <extracomment>Module state</extracomment>
            <translation>Estado del módulo</translation>
        </message>
        <message id="kMapPowerState">
            <source>Stan zasilania</source>
            <extracomment>Power supply state</extracomment>
            <translation>Estado de la alimentación</translation>
        </message>
        <message id="kMapTerminalsState">
            <source>Stan terminali</source>
            <extracomment>State of keypad/reader</extracomment>
            <translation>Estado de los terminales</translation>
        </message>
        <message id="kMapUnblock">
            <source>Odblokuj</source>
            <extracomment>Unblock</extracomment>
            <translation>Desbloquear</translation>
        </message>
        <message id="kMapControl">
            <source>Kontroluj</source>
            <extracomment>Control</extracomment>
            <translation>Controlar</translation>
        </message>
        <message id="kMapPointSettings">
            <source>Ustawienia</source>
            <extracomment>Settings</extracomment>
            <translation>Ajustes</translation>
        </message>
        <message id="kMapReverse">
            <source>Odwróć</source>
            <extracomment>Reverse</extracomment>
            <translation>Invertir</translation>
        </message>
        <message id="kMapUserPicture">
            <source>Fotografia użytkownika</source>
            <extracomment>User picture</extracomment>
            <translation>Foto del usuario</translation>
        </message>
        <message id="kMapPlaceModule">
            <source>Umieść na mapie</source>
            <extracomment>Place on the site plan</extracomment>
            <translation>Colocar en el plano</translation>
        </message>
        <message id="kMapTranslucency">
            <source>Przezroczystość</source>
            <extracomment>Translucency</extracomment>
            <translation>Transparencia</translation>
        </message>
        <message id="kMapRemovePoint">
            <source>Usuń</source>
            <extracomment>Remove</extracomment>
            <translation>Eliminar</translation>
        </message>
        <message id="kMapLinkRefused">
            <source>Odnośnik „%s” nie jest adresem http ani https.</source>
            <extracomment>The link &quot;%s&quot; is not an http or https address.</extracomment>
            <translation>El enlace &quot;%s&quot; no es una dirección http ni https.</translation>
        </message>
        <message id="kMapUnknownModule">
            <source>Moduł spoza konfiguracji</source>
            <extracomment>Module outside the configuration</extracomment>
            <translation>Módulo fuera de la configuración</translation>
        </message>
        <message id="kMapSignalGroup">
            <source>Sygnalizuj stan modułu</source>
            <extracomment>Module status signal</extracomment>
            <translation>Señalizar el estado del módulo</translation>
        </message>
        <message id="kMapDoorState">
            <source>Stan przejścia</source>
            <extracomment>Door state</extracomment>
            <translation>Estado del paso</translation>
        </message>
        <message id="kMapGong">
            <source>Sygnał gongu</source>
            <extracomment>Gong signal</extracomment>
            <translation>Señal de gong</translation>
        </message>
        <message id="kMapNoLongOpen">
            <source>Nie sygnalizuj długo otwartych drzwi</source>
            <extracomment>Do not signal a long open door</extracomment>
            <translation>No señalizar la puerta abierta demasiado tiempo</translation>
        </message>
        <message id="kMapLongAsGong">
            <source>Sygnalizuj jako gong</source>
            <extracomment>Signal as gong</extracomment>
            <translation>Señalizar como gong</translation>
        </message>
        <message id="kMapLongAsAlarm">
            <source>Sygnalizuj jako alarm</source>
            <extracomment>Signal as alarm</extracomment>
            <translation>Señalizar como alarma</translation>
        </message>
        <message id="kMapUnblocking">
            <source>Odblokowanie przejścia</source>
            <extracomment>Door unblocking</extracomment>
            <translation>Desbloqueo del paso</translation>
        </message>
        <message id="kMapsToolSummary">
            <source>mapy obiektu: wypisuje, eksportuje do JSON i importuje z JSON plik map konfiguracji</source>
            <extracomment>site maps: lists the configuration's map file, exports it to JSON and imports it from JSON</extracomment>
            <translation>planos de la instalación: lista, exporta a JSON e importa desde JSON el archivo de planos de la configuración</translation>
        </message>
        <message id="kMapsToolNone">
            <source>%s: brak pliku map</source>
            <extracomment>%s: no map file</extracomment>
            <translation>%s: no hay archivo de planos</translation>
        </message>
        <message id="kMapsToolLine">
            <source>mapa %d „%s”</source>
            <extracomment>map %d &quot;%s&quot;</extracomment>
            <translation>plano %d &quot;%s&quot;</translation>
        </message>
        <message id="kMapsToolPoints">
            <source>%d punkt|%d punkty|%d punktów</source>
            <extracomment>%d point|%d points</extracomment>
            <translation>%d punto|%d puntos</translation>
        </message>
        <message id="kMapsToolButtons">
            <source>%d przycisk|%d przyciski|%d przycisków</source>
            <extracomment>%d button|%d buttons</extracomment>
            <translation>%d botón|%d botones</translation>
        </message>
        <message id="kMapsToolNotMaps">
            <source>%s nie jest plikiem map: %s</source>
            <extracomment>%s is not a map file: %s</extracomment>
            <translation>%s no es un archivo de planos: %s</translation>
        </message>
        <message id="kMapsToolImported">
            <source>%s: zapisano %d mapę|%s: zapisano %d mapy|%s: zapisano %d map</source>
            <extracomment>%s: %d map written|%s: %d maps written</extracomment>
            <translation>%s: %d plano escrito|%s: %d planos escritos</translation>
        </message>
        <message id="kMapsToolBadValue">
            <source>%s: niewłaściwa wartość</source>
            <extracomment>%s: invalid value</extracomment>
            <translation>%s: valor no válido</translation>
        </message>
        <message id="kMapsToolNumberTwice">
            <source>%s: numer mapy %d występuje dwa razy</source>
            <extracomment>%s: map number %d appears twice</extracomment>
            <translation>%s: el número de plano %d aparece dos veces</translation>
        </message>
        <message id="kMapsToolTooMany">
            <source>%s: za dużo elementów (najwyżej %d)</source>
            <extracomment>%s: too many elements (at most %d)</extracomment>
            <translation>%s: demasiados elementos (como máximo %d)</translation>
        </message>
        <message id="kMapsToolNoFreeNumber">
            <source>%s: brak wolnego numeru mapy</source>
            <extracomment>%s: no free map number</extracomment>
            <translation>%s: no hay ningún número de plano libre</translation>
        </message>
    </context>
    <context>
        <name>reports</name>
        <message id="kRepProgressCaption">
            <source>Raport</source>
            <extracomment>Report</extracomment>
            <translation>Informe</translation>
        </message>
        <message id="kRepAbort">
            <source>Przerwij</source>
            <extracomment>Abort</extracomment>
            <translation>Interrumpir</translation>
        </message>
        <message id="kRepAccessSystem">
            <source>System kontroli dostępu</source>
            <extracomment>Access control system</extracomment>
            <translation>Sistema de control de acceso</translation>
        </message>
        <message id="kRepSystem">
            <source>System</source>
            <extracomment>System</extracomment>
            <translation>Sistema</translation>
        </message>
        <message id="kRepPrintDate">
            <source>Data wydruku </source>
            <extracomment>Printout date </extracomment>
            <translation>Fecha de impresión </translation>
        </message>
        <message id="kRepPage">
            <source>Strona:  </source>
            <extracomment>Page</extracomment>
            <translation>Página:  </translation>
        </message>
        <message id="kRepRowNumber">
            <source>Lp.</source>
            <extracomment>No.</extracomment>
            <translation>N.º</translation>
        </message>
        <message id="kRepPdfError">
            <source>ERROR: %d-%d</source>
            <extracomment>ERROR: %d-%d</extracomment>
            <translation>ERROR: %d-%d</translation>
        </message>
        <message id="kRepFontMissing">
            <source>Brak czcionki %s (pakiet %s)</source>
            <extracomment>Font %s missing (package %s)</extracomment>
            <translation>Falta la fuente %s (paquete %s)</translation>
        </message>
        <message id="kRepNoPdfViewer">
            <source>W systemie nie znaleziono przeglądarki plików PDF</source>
            <extracomment>PDF files reader not found in the system</extracomment>
            <translation>No se ha encontrado ningún visor de PDF en el sistema</translation>
        </message>
        <message id="kRepCannotWrite">
            <source>Nie można zapisać pliku %s</source>
            <extracomment>Cannot write the file %s</extracomment>
            <translation>No se puede escribir el archivo %s</translation>
        </message>
        <message id="kRepFileName">
            <source>Plik: %s</source>
            <extracomment>File: %s</extracomment>
            <translation>Archivo: %s</translation>
        </message>
        <message id="kRepSaved">
            <source>Raport został zapisany do pliku:</source>
            <extracomment>Report has been saved to file:</extracomment>
            <translation>El informe se ha guardado en el archivo:</translation>
        </message>
        <message id="kRepNothingToExport">
            <source>Brak zdarzeń do eksportu</source>
            <extracomment>No events to export</extracomment>
            <translation>No hay eventos para exportar</translation>
        </message>
        <message id="kRepDataName">
            <source>dane%s.</source>
            <extracomment>data%s.</extracomment>
            <translation>datos%s.</translation>
        </message>
        <message id="kRepDataFilter">
            <source>Eksport danych %s</source>
            <extracomment>Data export %s</extracomment>
            <translation>Exportación de datos %s</translation>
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
            <translation>No se puede crear el archivo &quot;%s&quot; - error:
%s</translation>
        </message>
        <message id="kRepSylkHeader">
            <source>Nelze zapsat počáteční hodnoty do souboru &quot;%s&quot; - chyba:
%s</source>
            <extracomment>Cannot write the initial values to the file &quot;%s&quot; - error:
%s</extracomment>
            <translation>No se pueden escribir los valores iniciales en el archivo &quot;%s&quot; - error:
%s</translation>
        </message>
        <message id="kRepSylkCell">
            <source>Chyba zápisu  textové hodnoty do souboru %s na řádku %d a sloupci %d - chyba:
%s</source>
            <extracomment>Error writing a text value to the file %s at row %d and column %d - error:
%s</extracomment>
            <translation>Error al escribir un valor de texto en el archivo %s en la fila %d y la columna %d - error:
%s</translation>
        </message>
        <message id="kRepSylkClose">
            <source>Soubor &quot;%s&quot; nelze uzavřít - chyba:
%s</source>
            <extracomment>The file &quot;%s&quot; cannot be closed - error:
%s</extracomment>
            <translation>No se puede cerrar el archivo &quot;%s&quot; - error:
%s</translation>
        </message>
        <message id="kRepSylkZero">
            <source>Hodnoty (X,Y) nesmějí dosáhnout hodnotu 0</source>
            <extracomment>The values (X,Y) must not reach the value 0</extracomment>
            <translation>Los valores (X,Y) no deben llegar al valor 0</translation>
        </message>
        <message id="kRepWriteFailed">
            <source>Zapis pliku %s nie powiódł się: %s</source>
            <extracomment>Writing the file %s failed: %s</extracomment>
            <translation>Error al escribir el archivo %s: %s</translation>
        </message>
        <message id="kRepExportStopped">
            <source>Eksport został przerwany</source>
            <extracomment>The export was interrupted</extracomment>
            <translation>La exportación se ha interrumpido</translation>
        </message>
        <message id="kRepAskArchive">
            <source>Czy chcesz wyeksportować aktualne zdarzenia?</source>
            <extracomment>Do you want to export the current events?</extracomment>
            <translation>¿Desea exportar los eventos actuales?</translation>
        </message>
        <message id="kRepArchiveBusy">
            <source>Eksport zdarzeń już trwa (%s)</source>
            <extracomment>An event export is already running (%s)</extracomment>
            <translation>Ya hay una exportación de eventos en curso (%s)</translation>
        </message>
        <message id="kRepArchiveNothing">
            <source>Brak nowych zdarzeń do eksportu</source>
            <extracomment>No new events to export</extracomment>
            <translation>No hay eventos nuevos para exportar</translation>
        </message>
        <message id="kRepArchiveWritten">
            <source>Wyeksportowano zdarzeń: %d, pliki:</source>
            <extracomment>Events exported: %d, files:</extracomment>
            <translation>Eventos exportados: %d, archivos:</translation>
        </message>
        <message id="kRepArchiveFailed">
            <source>Eksport zdarzeń nie powiódł się: %s</source>
            <extracomment>The event export failed: %s</extracomment>
            <translation>Error en la exportación de eventos: %s</translation>
        </message>
        <message id="kRepTargetFifo">
            <source>to potok nazwany (FIFO), a nie zwykły plik</source>
            <extracomment>it is a named pipe (FIFO), not a regular file</extracomment>
            <translation>es una tubería con nombre (FIFO), no un archivo normal</translation>
        </message>
        <message id="kRepTargetDevice">
            <source>to urządzenie, a nie zwykły plik</source>
            <extracomment>it is a device, not a regular file</extracomment>
            <translation>es un dispositivo, no un archivo normal</translation>
        </message>
        <message id="kRepTargetSocket">
            <source>to gniazdo, a nie zwykły plik</source>
            <extracomment>it is a socket, not a regular file</extracomment>
            <translation>es un socket, no un archivo normal</translation>
        </message>
        <message id="kRepTargetOther">
            <source>to nie jest zwykły plik</source>
            <extracomment>it is not a regular file</extracomment>
            <translation>no es un archivo normal</translation>
        </message>
    </context>
    <context>
        <name>lang</name>
        <message id="kLangPolishName">
            <source>Polski (Polish)</source>
            <extracomment>Polski (Polish)</extracomment>
            <translation>Polski (polaco)</translation>
        </message>
        <message id="kLangPolishInfo">
            <source>Zmiany wersji językowej zostaną uzwględnione po ponownym uruchomieniu programu!</source>
            <extracomment>Language version change will be apply after program restart!</extracomment>
            <translation>¡El cambio de idioma se aplicará al reiniciar el programa!</translation>
        </message>
        <message id="kLangLeftOut">
            <source>%s: pominięty (%s)</source>
            <extracomment>%s: left out (%s)</extracomment>
            <translation>%s: omitido (%s)</translation>
        </message>
        <message id="kLangWhyEmpty">
            <source>nie wybrano pliku</source>
            <extracomment>no file chosen</extracomment>
            <translation>no se ha elegido ningún archivo</translation>
        </message>
        <message id="kLangWhyNotAFile">
            <source>to nie jest zwykły plik</source>
            <extracomment>not a regular file</extracomment>
            <translation>no es un archivo normal</translation>
        </message>
        <message id="kLangWhyMissing">
            <source>brak pliku</source>
            <extracomment>file missing</extracomment>
            <translation>falta el archivo</translation>
        </message>
        <message id="kLangWhyOutside">
            <source>plik spoza folderu lang</source>
            <extracomment>file outside the lang folder</extracomment>
            <translation>archivo fuera de la carpeta lang</translation>
        </message>
        <message id="kLangWhyNotLoading">
            <source>plik nie ładuje się jako biblioteka</source>
            <extracomment>the file does not load as a library</extracomment>
            <translation>el archivo no se carga como biblioteca</translation>
        </message>
        <message id="kLangWhyExportMissing">
            <source>brak jednej z funkcji modułu</source>
            <extracomment>one of the module's functions is missing</extracomment>
            <translation>falta una de las funciones del módulo</translation>
        </message>
        <message id="kLangWhyCodePage">
            <source>nieznana strona kodowa</source>
            <extracomment>unknown code page</extracomment>
            <translation>página de códigos desconocida</translation>
        </message>
        <message id="kLangWhyBrokenCatalog">
            <source>uszkodzony katalog tekstów</source>
            <extracomment>damaged text catalog</extracomment>
            <translation>catálogo de textos dañado</translation>
        </message>
        <message id="kLangWhyMismatch">
            <source>katalog tekstów niezgodny z funkcjami modułu</source>
            <extracomment>the text catalog disagrees with the module's functions</extracomment>
            <translation>el catálogo de textos no coincide con las funciones del módulo</translation>
        </message>
        <message id="kLangUnknown">
            <source>Nie ma modułu językowego &quot;%s&quot;</source>
            <extracomment>There is no language module &quot;%s&quot;</extracomment>
            <translation>No existe el módulo de idioma &quot;%s&quot;</translation>
        </message>
        <message id="kLangCheckFault">
            <source>%s: %s: %s</source>
            <extracomment>%s: %s: %s</extracomment>
            <translation>%s: %s: %s</translation>
        </message>
        <message id="kLangCheckOk">
            <source>%s: w porządku</source>
            <extracomment>%s: in order</extracomment>
            <translation>%s: correcto</translation>
        </message>
        <message id="kLangProblemMissing">
            <source>brak tłumaczenia</source>
            <extracomment>no translation</extracomment>
            <translation>sin traducción</translation>
        </message>
        <message id="kLangProblemPlaceholders">
            <source>wstawki inne niż w tekście polskim</source>
            <extracomment>placeholders other than in the Polish text</extracomment>
            <translation>marcadores distintos de los del texto polaco</translation>
        </message>
        <message id="kLangProblemCodePage">
            <source>znak spoza strony kodowej %u</source>
            <extracomment>character outside code page %u</extracomment>
            <translation>carácter fuera de la página de códigos %u</translation>
        </message>
        <message id="kLangProblemStored">
            <source>tekst zapisywany w pliku ma znak spoza strony kodowej 1250</source>
            <extracomment>a text stored in files has a character outside code page 1250</extracomment>
            <translation>un texto guardado en archivos tiene un carácter fuera de la página de códigos 1250</translation>
        </message>
        <message id="kLangChosen">
            <source>Wybrano język %s.</source>
            <extracomment>Language %s chosen.</extracomment>
            <translation>Idioma %s seleccionado.</translation>
        </message>
        <message id="kLangMissingCount">
            <source>%d brak|%d braki|%d braków</source>
            <extracomment>%d gap|%d gaps</extracomment>
            <translation>%d falta|%d faltas</translation>
        </message>
        <message id="kLangSummary">
            <source>Moduły językowe: lista, sprawdzenie tłumaczeń, braki w tłumaczeniu i wybór języka, w którym program uruchomi się następnym razem.</source>
            <extracomment>Language modules: list, check of the translations, gaps in a translation and the choice of the language the program starts in next time.</extracomment>
            <translation>Módulos de idioma: lista, comprobación de las traducciones, faltas en una traducción y elección del idioma con el que el programa se iniciará la próxima vez.</translation>
        </message>
    </context>
    <context>
        <name>sync</name>
        <message id="kSyncNewUser">
            <source>(Nowy)</source>
            <extracomment>(New)</extracomment>
            <translation>(Nuevo)</translation>
        </message>
        <message id="kSyncEditorTitle">
            <source>Dane użytkowników tworzące konflikty</source>
            <extracomment> Incompatible user data</extracomment>
            <translation>Datos de usuarios en conflicto</translation>
        </message>
        <message id="kSyncColId">
            <source>Numer ID</source>
            <extracomment>No ID</extracomment>
            <translation>N.º ID</translation>
        </message>
        <message id="kSyncColName">
            <source>Nazwa</source>
            <extracomment>Name</extracomment>
            <translation>Nombre</translation>
        </message>
        <message id="kSyncColCard">
            <source>Karta/pastylka</source>
            <extracomment>Card/iButton</extracomment>
            <translation>Tarjeta/iButton</translation>
        </message>
        <message id="kSyncColCode">
            <source>Kod</source>
            <extracomment>Code</extracomment>
            <translation>Código</translation>
        </message>
        <message id="kSyncColSchedule">
            <source>Schemat</source>
            <extracomment>Schedule</extracomment>
            <translation>Horario</translation>
        </message>
        <message id="kSyncColPresent">
            <source>Obecny</source>
            <extracomment>Present</extracomment>
            <translation>Presente</translation>
        </message>
        <message id="kSyncOk">
            <source>OK</source>
            <extracomment>OK</extracomment>
            <translation>Aceptar</translation>
        </message>
        <message id="kSyncCancel">
            <source>Anuluj</source>
            <extracomment>Cancel</extracomment>
            <translation>Cancelar</translation>
        </message>
        <message id="kSyncPrevious">
            <source>Poprzedni</source>
            <extracomment>Previous</extracomment>
            <translation>Anterior</translation>
        </message>
        <message id="kSyncNext">
            <source>Następny</source>
            <extracomment>Next</extracomment>
            <translation>Siguiente</translation>
        </message>
        <message id="kSyncRemove">
            <source>Usuń</source>
            <extracomment>Remove</extracomment>
            <translation>Eliminar</translation>
        </message>
        <message id="kSyncAskRemove">
            <source>Czy usunąć dane użytkownika z tego modułu?</source>
            <extracomment>Delete user data in module?</extracomment>
            <translation>¿Eliminar los datos del usuario de este módulo?</translation>
        </message>
        <message id="kSyncAskRemoveProgram">
            <source>Czy usunąć użytkownika również z programu?</source>
            <extracomment>Remove user from the program too?</extracomment>
            <translation>¿Eliminar el usuario también del programa?</translation>
        </message>
        <message id="kSyncAskUpdateProgram">
            <source>Zmieniono dane użytkownika w module.Czy zaktualizować też dane uzytkownika w programie?</source>
            <extracomment>The user's data were changed in the module.
Update the user's data in the program too?</extracomment>
            <translation>Los datos del usuario se han cambiado en el módulo.
¿Actualizar también los datos del usuario en el programa?</translation>
        </message>
        <message id="kSyncUserOneKept">
            <source>Użytkownika o id 00001 nie można usunąć z modułu. Nie można wyłączyć uprawnienia ADMINISTRATOR,  ani zablokować możliwości zmiany kodu.  </source>
            <extracomment>The user of id 00001 cannot be removed from the module. 
The ADMINISTRATOR right cannot be switched off,  
nor the code change be blocked.  </extracomment>
            <translation>El usuario con id 00001 no se puede eliminar del módulo. 
No se puede desactivar el permiso ADMINISTRADOR,  
ni bloquear el cambio de código.  </translation>
        </message>
        <message id="kSyncNewWord">
            <source>Nowy</source>
            <extracomment>New</extracomment>
            <translation>Nuevo</translation>
        </message>
        <message id="kSyncNoFreeSlot">
            <source>W module nie ma wolnego miejsca dla użytkownika.</source>
            <extracomment>The module has no free place for the user.</extracomment>
            <translation>El módulo no tiene espacio libre para el usuario.</translation>
        </message>
        <message id="kSyncWrongName">
            <source>Wprowadź inna nazwę użytkownika</source>
            <extracomment>Type other user name</extracomment>
            <translation>Introduzca otro nombre de usuario</translation>
        </message>
        <message id="kSyncWrongCard">
            <source>Niepoprawny numer karty</source>
            <extracomment>Wrong card No.</extracomment>
            <translation>Número de tarjeta incorrecto</translation>
        </message>
        <message id="kSyncOtherCard">
            <source>Wprowadź inny nr karty</source>
            <extracomment>Type other card No</extracomment>
            <translation>Introduzca otro n.º de tarjeta</translation>
        </message>
        <message id="kSyncCodeLength">
            <source>Kod musi mieć od 4 do 12 cyfr</source>
            <extracomment>Code should be 4 - 12 digits length</extracomment>
            <translation>El código debe tener de 4 a 12 cifras</translation>
        </message>
        <message id="kSyncOtherCode">
            <source>Wprowadź inny kod</source>
            <extracomment>Type other code</extracomment>
            <translation>Introduzca otro código</translation>
        </message>
        <message id="kSyncOtherIdentifier">
            <source>Ten sam użytkownik jest w programie pod innym numerem ID.</source>
            <extracomment>The same user is in the program under another ID number.</extracomment>
            <translation>El mismo usuario está en el programa con otro número de ID.</translation>
        </message>
    </context>
    <context>
        <name>tool</name>
        <message id="kToolHelpUsage">
            <source>użycie: vorta &lt;polecenie&gt; [opcje]</source>
            <extracomment>usage: vorta &lt;command&gt; [options]</extracomment>
            <translation>uso: vorta &lt;orden&gt; [opciones]</translation>
        </message>
        <message id="kToolHelpCommands">
            <source>polecenia:</source>
            <extracomment>commands:</extracomment>
            <translation>órdenes:</translation>
        </message>
        <message id="kToolHelpHelp">
            <source>wypisuje polecenia z ich użyciem; „vorta POLECENIE --help” opisuje jedno z nich</source>
            <extracomment>prints the commands with their usage; &quot;vorta COMMAND --help&quot; describes one of them</extracomment>
            <translation>muestra las órdenes con su uso; &quot;vorta ORDEN --help&quot; describe una de ellas</translation>
        </message>
        <message id="kToolUsageWord">
            <source>użycie:</source>
            <extracomment>usage:</extracomment>
            <translation>uso:</translation>
        </message>
        <message id="kToolUnknownCommand">
            <source>nieznane polecenie „%s” (zobacz vorta --help)</source>
            <extracomment>unknown command &quot;%s&quot; (see vorta --help)</extracomment>
            <translation>orden desconocida &quot;%s&quot; (véase vorta --help)</translation>
        </message>
        <message id="kToolUnknownOption">
            <source>nieznana opcja „%s”</source>
            <extracomment>unknown option &quot;%s&quot;</extracomment>
            <translation>opción desconocida &quot;%s&quot;</translation>
        </message>
        <message id="kToolUnknownOrIncomplete">
            <source>nieznana albo niepełna opcja „%s”</source>
            <extracomment>unknown or incomplete option &quot;%s&quot;</extracomment>
            <translation>opción desconocida o incompleta &quot;%s&quot;</translation>
        </message>
        <message id="kToolNeedsValue">
            <source>%s wymaga wartości</source>
            <extracomment>%s needs a value</extracomment>
            <translation>%s necesita un valor</translation>
        </message>
        <message id="kToolModuleRange">
            <source>--module przyjmuje adres 1..255</source>
            <extracomment>--module takes an address 1..255</extracomment>
            <translation>--module acepta una dirección 1..255</translation>
        </message>
        <message id="kToolPortConfigRequired">
            <source>--port i --config są wymagane</source>
            <extracomment>--port and --config are required</extracomment>
            <translation>--port y --config son obligatorios</translation>
        </message>
        <message id="kToolNoSuchModule">
            <source>konfiguracja nie ma modułu %d</source>
            <extracomment>the configuration has no module %d</extracomment>
            <translation>la configuración no tiene el módulo %d</translation>
        </message>
        <message id="kToolNoModules">
            <source>konfiguracja nie ma żadnego modułu</source>
            <extracomment>the configuration has no module</extracomment>
            <translation>la configuración no tiene ningún módulo</translation>
        </message>
        <message id="kToolKeyTooShort">
            <source>klucz musi mieć co najmniej dwa znaki.</source>
            <extracomment>the key must have at least two characters.</extracomment>
            <translation>la clave debe tener al menos dos caracteres.</translation>
        </message>
        <message id="kToolSumVersion">
            <source>wypisuje identyfikator i wersję programu</source>
            <extracomment>prints the program's identifier and version</extracomment>
            <translation>muestra el identificador y la versión del programa</translation>
        </message>
        <message id="kToolSumPorts">
            <source>wypisuje porty szeregowe komputera z nazwami COM, nazwami by-id i opisami urządzeń USB; zaznacza konwerter USB &lt;--&gt; RS485, który odpowiada, a przy porcie, którego nie można otworzyć, mówi dlaczego</source>
            <extracomment>prints the computer's serial ports with their COM names, by-id names and USB device descriptions; marks the USB &lt;--&gt; RS485 converter that answers, and says why a port cannot be opened</extracomment>
            <translation>muestra los puertos serie del equipo con sus nombres COM, nombres by-id y descripciones de dispositivos USB; marca el convertidor USB &lt;--&gt; RS485 que responde e indica por qué no se puede abrir un puerto</translation>
        </message>
        <message id="kToolSumScan">
            <source>przeszukuje magistralę i wypisuje każdy moduł, gdy tylko się znajdzie: adres, numer seryjny (8 cyfr szesnastkowych) i system, w którym jest zarejestrowany („-”: ustawienia fabryczne, „?”: nie odczytano); na terminalu pokazuje postęp, na końcu podsumowanie (znalezione, nowe, obce, nieodpowiadające); z --config liczy moduły względem tej konfiguracji; kod wyjścia 0 po pełnym przeszukaniu, 1 gdy port się nie otwiera albo znika</source>
            <extracomment>searches the bus and prints each module as soon as it is found: address, serial number (8 hexadecimal digits) and the system it is registered in (&quot;-&quot;: factory settings, &quot;?&quot;: not read); shows the progress on a terminal and a summary at the end (found, new, foreign, not answering); with --config counts the modules against that configuration; exit code 0 after a full search, 1 when the port does not open or disappears</extracomment>
            <translation>explora el bus y muestra cada módulo en cuanto lo encuentra: dirección, número de serie (8 cifras hexadecimales) y el sistema en el que está registrado (&quot;-&quot;: configuración de fábrica, &quot;?&quot;: no leído); en un terminal muestra el progreso y al final un resumen (encontrados, nuevos, ajenos, sin respuesta); con --config cuenta los módulos respecto a esa configuración; código de salida 0 tras una búsqueda completa, 1 si el puerto no se abre o desaparece</translation>
        </message>
        <message id="kToolSumStatus">
            <source>odpytuje moduły przez N sekund (domyślnie 5) i wypisuje ich stan; gdy port zniknie w trakcie, wypisuje ostatni znany stan i kończy kodem 1; gdy żaden moduł nie odpowiedział, kończy kodem 3</source>
            <extracomment>polls the modules for N seconds (default 5) and prints their state; when the port disappears meanwhile, prints the last known state and ends with code 1; when no module answered, ends with code 3</extracomment>
            <translation>consulta los módulos durante N segundos (5 por defecto) y muestra su estado; si el puerto desaparece entretanto, muestra el último estado conocido y termina con el código 1; si ningún módulo respondió, termina con el código 3</translation>
        </message>
        <message id="kToolSumSetTime">
            <source>wpisuje czas lokalny komputera do zarejestrowanych modułów, które odpowiadają</source>
            <extracomment>writes the computer's local time to the registered modules that answer</extracomment>
            <translation>escribe la hora local del equipo en los módulos registrados que responden</translation>
        </message>
        <message id="kToolSumDoor">
            <source>włącza (--unblock) albo wyłącza (--end) odblokowanie przejścia jednego modułu</source>
            <extracomment>switches the passage unblocking of one module on (--unblock) or off (--end)</extracomment>
            <translation>activa (--unblock) o desactiva (--end) el desbloqueo del paso de un módulo</translation>
        </message>
        <message id="kToolSumConfig">
            <source>tworzy plik konfiguracji (new), zmienia pola jego nagłówka (set), pokazuje go (info) albo przenosi do postaci JSON i z niej (export, import)</source>
            <extracomment>creates a configuration file (new), changes fields of its header (set), shows it (info) or converts it to and from JSON (export, import)</extracomment>
            <translation>crea un archivo de configuración (new), cambia campos de su encabezado (set), lo muestra (info) o lo convierte a JSON y desde JSON (export, import)</translation>
        </message>
        <message id="kToolSumRead">
            <source>odczytuje dane modułów i przyjmuje do pliku to, czym różnią się od konfiguracji (opcje i harmonogramy); z --compare-only tylko wypisuje różnice; różnice użytkowników są wypisywane</source>
            <extracomment>reads the modules' data and takes into the file what differs from the configuration (options and schedules); with --compare-only only prints the differences; user differences are printed</extracomment>
            <translation>lee los datos de los módulos y pasa al archivo lo que difiere de la configuración (opciones y horarios); con --compare-only solo muestra las diferencias; las diferencias de usuarios se muestran</translation>
        </message>
        <message id="kToolSumWrite">
            <source>zapisuje konfigurację do modułów; z --only-changes tylko to, co zmieniono w programie</source>
            <extracomment>writes the configuration to the modules; with --only-changes only what was changed in the program</extracomment>
            <translation>escribe la configuración en los módulos; con --only-changes solo lo que se cambió en el programa</translation>
        </message>
        <message id="kToolSumRegister">
            <source>rejestruje moduły magistrali w konfiguracji: fabrycznie nowy moduł jest odczytywany, moduł innego systemu przywracany do ustawień fabrycznych i zapisywany</source>
            <extracomment>registers the modules of the bus in the configuration: a factory-new module is read, a module of another system is reset to factory settings and written</extracomment>
            <translation>registra los módulos del bus en la configuración: un módulo nuevo de fábrica se lee, un módulo de otro sistema se restablece a la configuración de fábrica y se escribe</translation>
        </message>
        <message id="kToolSumEvents">
            <source>list: wypisuje bazę zdarzeń od najnowszych w kolumnach okna zdarzeń (--to obejmuje cały dzień, --filter stosuje zapisany filtr); filters: wypisuje zapisane filtry; export: wypisuje zdarzenia jako jeden obiekt JSON na wiersz w kolejności zapisu; decode: dekoduje jeden 8-bajtowy rekord zdarzenia; download: pobiera nowe zdarzenia modułów do bazy (Ctrl+C zapisuje to, co odczytano); report: zapisuje wybrane zdarzenia jako raport PDF albo eksport CSV, SYLK lub xlsx programu (D: RRRR-MM-DD, today, yesterday albo -N dni; --split N: części po N wierszy); archive: wykonuje eksport archiwalny konfiguracji z ustawieniami programu (--prm: jego instancja); push: wysyła nowe wiersze do centralnego magazynu PostgreSQL (C: conninfo, URI albo service=NAZWA, bez hasła); list --central: wypisuje ten magazyn</source>
            <extracomment>list: prints the event database newest first in the columns of the events window (--to covers the whole day, --filter applies a saved filter); filters: prints the saved filters; export: prints the events as one JSON object per line in the order stored; decode: decodes one 8-byte event record; download: fetches the modules' new events into the database (Ctrl+C saves what was read); report: writes the chosen events as the program's PDF report or CSV, SYLK or xlsx export (D: YYYY-MM-DD, today, yesterday or -N days; --split N: parts of N rows); archive: runs the configuration's archive export with the program's settings (--prm: its instance); push: sends new rows to the central PostgreSQL store (C: conninfo, URI or service=NAME, no password); list --central: lists that store</extracomment>
            <translation>list: muestra la base de eventos de más reciente a más antiguo con las columnas de la ventana de eventos (--to abarca el día entero, --filter aplica un filtro guardado); filters: muestra los filtros guardados; export: muestra los eventos como un objeto JSON por línea en el orden en que se guardaron; decode: decodifica un registro de evento de 8 bytes; download: descarga los eventos nuevos de los módulos en la base (Ctrl+C guarda lo leído); report: escribe los eventos elegidos como informe PDF o exportación CSV, SYLK o xlsx del programa (D: AAAA-MM-DD, today, yesterday o -N días; --split N: partes de N filas); archive: ejecuta la exportación al archivo histórico de la configuración con los ajustes del programa (--prm: su instancia); push: envía las filas nuevas al almacén central PostgreSQL (C: conninfo, URI o service=NOMBRE, sin contraseña); list --central: lista ese almacén</translation>
        </message>
        <message id="kToolSumSchedules">
            <source>show: wypisuje harmonogramy dzienne i tygodniowe, wyjątki i harmonogramy wyjątkowe; edit: zmienia je jedną operacją na wywołanie (plik zapisywany z kopią zapasową; odmowa podaje powód i niczego nie zmienia)</source>
            <extracomment>show: prints the daily and weekly schedules, the exceptions and the exceptional schedules; edit: changes them one operation per call (the file is saved with a backup; a refusal gives the reason and changes nothing)</extracomment>
            <translation>show: muestra los horarios diarios y semanales, las excepciones y los horarios excepcionales; edit: los cambia con una operación por llamada (el archivo se guarda con copia de seguridad; un rechazo indica el motivo y no cambia nada)</translation>
        </message>
        <message id="kToolSumUsers">
            <source>list: wypisuje użytkowników z ich rekordami w modułach; add, remove: dodaje albo usuwa jednego; export: zapisuje ich jako CSV; import: importuje plik CSV (podgląd wiersz po wierszu; każdy błąd niczego nie zmienia i kończy kodem 1); sync: przyjmuje do pliku użytkowników dodanych albo zmienionych na klawiaturach modułów; settle: rozstrzyga według kryteriów użytkowników różniących się między modułami a plikiem</source>
            <extracomment>list: prints the users with their records in the modules; add, remove: adds or removes one; export: writes them as CSV; import: imports a CSV file (preview row by row; any error changes nothing and ends with code 1); sync: takes into the file the users added or changed at the modules' keypads; settle: settles by criteria the users that differ between the modules and the file</extracomment>
            <translation>list: muestra los usuarios con sus registros en los módulos; add, remove: añade o elimina uno; export: los escribe como CSV; import: importa un archivo CSV (vista previa fila por fila; cualquier error no cambia nada y termina con el código 1); sync: pasa al archivo los usuarios añadidos o cambiados en los teclados de los módulos; settle: resuelve según criterios los usuarios que difieren entre los módulos y el archivo</translation>
        </message>
        <message id="kToolSumExplain">
            <source>mówi, czy użytkownik przejdzie przez drzwi modułu o danym czasie lokalnym i dlaczego, reguła po regule (kod wyjścia 0: dostęp, 1: brak dostępu, 2: błąd), albo wypisuje, kto przejdzie (--all-users)</source>
            <extracomment>tells whether a user passes the door of a module at a given local time and why, rule by rule (exit code 0: access, 1: no access, 2: error), or lists who passes (--all-users)</extracomment>
            <translation>indica si un usuario pasa por la puerta de un módulo a una hora local dada y por qué, regla por regla (código de salida 0: acceso, 1: sin acceso, 2: error), o lista quién pasa (--all-users)</translation>
        </message>
        <message id="kToolReadNoFile">
            <source>Nie można otworzyć pliku konfiguracji %s.</source>
            <extracomment>Cannot open the configuration file %s.</extracomment>
            <translation>No se puede abrir el archivo de configuración %s.</translation>
        </message>
        <message id="kToolReadWrongKey">
            <source>Pliku konfiguracji %s nie można odczytać: zły klucz albo uszkodzony plik.</source>
            <extracomment>The configuration file %s cannot be read: wrong key or damaged file.</extracomment>
            <translation>No se puede leer el archivo de configuración %s: clave incorrecta o archivo dañado.</translation>
        </message>
        <message id="kToolReadVersion">
            <source>Plik konfiguracji %s ma wersję, której ten program nie obsługuje.</source>
            <extracomment>The configuration file %s has a version this program does not support.</extracomment>
            <translation>El archivo de configuración %s tiene una versión que este programa no admite.</translation>
        </message>
        <message id="kToolReadTooShort">
            <source>Plik %s ma tylko %d bajt, mniej niż najmniejsza konfiguracja (%d): jest ucięty albo nie jest plikiem konfiguracji.|Plik %s ma tylko %d bajty, mniej niż najmniejsza konfiguracja (%d): jest ucięty albo nie jest plikiem konfiguracji.|Plik %s ma tylko %d bajtów, mniej niż najmniejsza konfiguracja (%d): jest ucięty albo nie jest plikiem konfiguracji.</source>
            <extracomment>The file %s has only %d byte, less than the smallest configuration (%d): it is cut or no configuration file.|The file %s has only %d bytes, less than the smallest configuration (%d): it is cut or no configuration file.</extracomment>
            <translation>El archivo %s solo tiene %d byte, menos que la configuración más pequeña (%d): está cortado o no es un archivo de configuración.|El archivo %s solo tiene %d bytes, menos que la configuración más pequeña (%d): está cortado o no es un archivo de configuración.</translation>
        </message>
        <message id="kToolReadTruncated">
            <source>Plik konfiguracji %s jest ucięty: ma %d bajt, a jego nagłówek zapowiada %d.|Plik konfiguracji %s jest ucięty: ma %d bajty, a jego nagłówek zapowiada %d.|Plik konfiguracji %s jest ucięty: ma %d bajtów, a jego nagłówek zapowiada %d.</source>
            <extracomment>The configuration file %s is cut: it has %d byte, and its header announces %d.|The configuration file %s is cut: it has %d bytes, and its header announces %d.</extracomment>
            <translation>El archivo de configuración %s está cortado: tiene %d byte y su encabezado anuncia %d.|El archivo de configuración %s está cortado: tiene %d bytes y su encabezado anuncia %d.</translation>
        </message>
        <message id="kToolReadInvalid">
            <source>Plik %s nie jest poprawnym plikiem konfiguracji (jest uszkodzony albo innego rodzaju).</source>
            <extracomment>The file %s is no valid configuration file (it is damaged or of another kind).</extracomment>
            <translation>El archivo %s no es un archivo de configuración válido (está dañado o es de otro tipo).</translation>
        </message>
        <message id="kToolLockSaving">
            <source>Plik %s jest właśnie zapisywany przez inny program.</source>
            <extracomment>The file %s is being saved by another program.</extracomment>
            <translation>El archivo %s está siendo guardado por otro programa.</translation>
        </message>
        <message id="kToolLockOpenIn">
            <source>Plik %s jest otwarty w programie %s (proces %d).</source>
            <extracomment>The file %s is open in the program %s (process %d).</extracomment>
            <translation>El archivo %s está abierto en el programa %s (proceso %d).</translation>
        </message>
        <message id="kToolLockSavingBy">
            <source>Plik %s jest właśnie zapisywany przez program %s (proces %d).</source>
            <extracomment>The file %s is being saved by the program %s (process %d).</extracomment>
            <translation>El archivo %s está siendo guardado por el programa %s (proceso %d).</translation>
        </message>
        <message id="kToolSaveNotRegular">
            <source>Nie można zapisać %s: to nie jest zwykły plik.</source>
            <extracomment>Cannot save %s: it is not a regular file.</extracomment>
            <translation>No se puede guardar %s: no es un archivo normal.</translation>
        </message>
        <message id="kToolSaveNoFolder">
            <source>Nie można zapisać %s: jego folder nie istnieje.</source>
            <extracomment>Cannot save %s: its folder does not exist.</extracomment>
            <translation>No se puede guardar %s: su carpeta no existe.</translation>
        </message>
        <message id="kToolSaveLimits">
            <source>Nie można zapisać %s: format pliku nie pomieści tej konfiguracji.</source>
            <extracomment>Cannot save %s: the file format cannot hold this configuration.</extracomment>
            <translation>No se puede guardar %s: el formato de archivo no admite esta configuración.</translation>
        </message>
        <message id="kToolSaveLimitsWhy">
            <source>Nie można zapisać %s: format pliku nie pomieści tej konfiguracji (%s).</source>
            <extracomment>Cannot save %s: the file format cannot hold this configuration (%s).</extracomment>
            <translation>No se puede guardar %s: el formato de archivo no admite esta configuración (%s).</translation>
        </message>
        <message id="kToolSaveVerify">
            <source>Nie można zapisać %s: zapisany plik nie odczytał się jako ta konfiguracja, więc %s pozostał bez zmian.</source>
            <extracomment>Cannot save %s: the saved file did not read back as this configuration, so %s stayed unchanged.</extracomment>
            <translation>No se puede guardar %s: el archivo guardado no se leyó como esta configuración, así que %s quedó sin cambios.</translation>
        </message>
        <message id="kToolSaveFailed">
            <source>Nie można zapisać %s; pozostał bez zmian.</source>
            <extracomment>Cannot save %s; it stayed unchanged.</extracomment>
            <translation>No se puede guardar %s; quedó sin cambios.</translation>
        </message>
        <message id="kToolSaveLockFile">
            <source>Nie można zapisać %s: nie można utworzyć jego pliku blokady %s.</source>
            <extracomment>Cannot save %s: its lock file %s cannot be created.</extracomment>
            <translation>No se puede guardar %s: no se puede crear su archivo de bloqueo %s.</translation>
        </message>
        <message id="kToolModulesList">
            <source>--modules przyjmuje adresy 1..255, np. 1,2,5 albo 1:0A0B0C0D</source>
            <extracomment>--modules takes addresses 1..255, e.g. 1,2,5 or 1:0A0B0C0D</extracomment>
            <translation>--modules acepta direcciones 1..255, p. ej. 1,2,5 o 1:0A0B0C0D</translation>
        </message>
        <message id="kToolSystemIdTyped">
            <source>Wpisz prawidłowy identyfikator systemu! (--system-id: od 4 do 10 cyfr szesnastkowych, jak w ustawieniach, albo 20 cyfr dla wszystkich dziesięciu bajtów)</source>
            <extracomment>Enter a valid system identifier! (--system-id: 4 to 10 hexadecimal digits, as in the settings, or 20 digits for all ten bytes)</extracomment>
            <translation>¡Introduzca un identificador del sistema válido! (--system-id: de 4 a 10 cifras hexadecimales, como en la configuración, o 20 cifras para los diez bytes)</translation>
        </message>
        <message id="kToolPortRequired">
            <source>--port jest wymagany</source>
            <extracomment>--port is required</extracomment>
            <translation>--port es obligatorio</translation>
        </message>
        <message id="kToolConfigOrModules">
            <source>podaj albo --config, albo --modules</source>
            <extracomment>give either --config or --modules</extracomment>
            <translation>indique --config o --modules</translation>
        </message>
        <message id="kToolModulesNeedId">
            <source>--modules wymaga --system-id</source>
            <extracomment>--modules needs --system-id</extracomment>
            <translation>--modules requiere --system-id</translation>
        </message>
        <message id="kToolNoModuleToTalkTo">
            <source>nie ma żadnego modułu, z którym można by się połączyć</source>
            <extracomment>there is no module to talk to</extracomment>
            <translation>no hay ningún módulo con el que comunicarse</translation>
        </message>
        <message id="kToolScanProgress">
            <source>Przeszukiwanie: %d z %d (adres %d), znaleziono %d moduł|Przeszukiwanie: %d z %d (adres %d), znaleziono %d moduły|Przeszukiwanie: %d z %d (adres %d), znaleziono %d modułów</source>
            <extracomment>Searching: %d of %d (address %d), %d module found|Searching: %d of %d (address %d), %d modules found</extracomment>
            <translation>Búsqueda: %d de %d (dirección %d), %d módulo encontrado|Búsqueda: %d de %d (dirección %d), %d módulos encontrados</translation>
        </message>
        <message id="kToolScanSilent">
            <source>Moduły konfiguracji, które nie odpowiadają: %s.</source>
            <extracomment>Modules of the configuration that do not answer: %s.</extracomment>
            <translation>Módulos de la configuración que no responden: %s.</translation>
        </message>
        <message id="kToolScanNoConverter">
            <source>na porcie %s nie odpowiada żaden moduł, nie odpowiada nawet konwerter</source>
            <extracomment>no module answers on the port %s, not even the converter</extracomment>
            <translation>en el puerto %s no responde ningún módulo, ni siquiera el convertidor</translation>
        </message>
        <message id="kToolScanEmptyBus">
            <source>na porcie %s nie odpowiada żaden moduł; konwerter odpowiada</source>
            <extracomment>no module answers on the port %s; the converter answers</extracomment>
            <translation>en el puerto %s no responde ningún módulo; el convertidor responde</translation>
        </message>
        <message id="kToolStSecondsRange">
            <source>--seconds przyjmuje 0..3600</source>
            <extracomment>--seconds takes 0..3600</extracomment>
            <translation>--seconds acepta 0..3600</translation>
        </message>
        <message id="kToolStPortLost">
            <source>port: utracony w trakcie (%s)</source>
            <extracomment>port: lost meanwhile (%s)</extracomment>
            <translation>puerto: perdido entretanto (%s)</translation>
        </message>
        <message id="kToolStLastKnown">
            <source>ostatni znany stan:</source>
            <extracomment>last known state:</extracomment>
            <translation>último estado conocido:</translation>
        </message>
        <message id="kToolStPortLostSentence">
            <source>port %s zniknął w trakcie (%s); pokazany stan jest ostatnim znanym</source>
            <extracomment>the port %s disappeared meanwhile (%s); the state shown is the last known one</extracomment>
            <translation>el puerto %s desapareció entretanto (%s); el estado mostrado es el último conocido</translation>
        </message>
        <message id="kToolStDeviceGone">
            <source>urządzenie zniknęło</source>
            <extracomment>the device disappeared</extracomment>
            <translation>el dispositivo desapareció</translation>
        </message>
        <message id="kToolStClosedAfterFailures">
            <source>zamknął się po powtarzających się błędach odczytu albo zapisu</source>
            <extracomment>closed after repeated read or write errors</extracomment>
            <translation>se cerró tras errores repetidos de lectura o escritura</translation>
        </message>
        <message id="kToolStLabelConverter">
            <source>konwerter</source>
            <extracomment>converter</extracomment>
            <translation>convertidor</translation>
        </message>
        <message id="kToolStAnswers">
            <source>odpowiada</source>
            <extracomment>answers</extracomment>
            <translation>responde</translation>
        </message>
        <message id="kToolStNoAnswer">
            <source>nie odpowiada</source>
            <extracomment>does not answer</extracomment>
            <translation>no responde</translation>
        </message>
        <message id="kToolStModule">
            <source>moduł %d</source>
            <extracomment>module %d</extracomment>
            <translation>módulo %d</translation>
        </message>
        <message id="kToolStLabelName">
            <source>nazwa</source>
            <extracomment>name</extracomment>
            <translation>nombre</translation>
        </message>
        <message id="kToolStLabelLink">
            <source>połączenie</source>
            <extracomment>link</extracomment>
            <translation>conexión</translation>
        </message>
        <message id="kToolStLinkUp">
            <source>jest</source>
            <extracomment>up</extracomment>
            <translation>sí</translation>
        </message>
        <message id="kToolStLinkDown">
            <source>brak</source>
            <extracomment>none</extracomment>
            <translation>no</translation>
        </message>
        <message id="kToolStLabelRegistration">
            <source>rejestracja</source>
            <extracomment>registration</extracomment>
            <translation>registro</translation>
        </message>
        <message id="kToolStRegFactory">
            <source>ustawienia fabryczne</source>
            <extracomment>factory settings</extracomment>
            <translation>configuración de fábrica</translation>
        </message>
        <message id="kToolStRegForeign">
            <source>inny system</source>
            <extracomment>another system</extracomment>
            <translation>otro sistema</translation>
        </message>
        <message id="kToolStRegOwn">
            <source>ten system</source>
            <extracomment>this system</extracomment>
            <translation>este sistema</translation>
        </message>
        <message id="kToolStUnknown">
            <source>nieznana</source>
            <extracomment>unknown</extracomment>
            <translation>desconocido</translation>
        </message>
        <message id="kToolStLabelIdentity">
            <source>tożsamość</source>
            <extracomment>identity</extracomment>
            <translation>identidad</translation>
        </message>
        <message id="kToolStIdDiffers">
            <source>inny numer seryjny</source>
            <extracomment>another serial number</extracomment>
            <translation>otro número de serie</translation>
        </message>
        <message id="kToolStIdNoSerial">
            <source>brak zapisanego numeru seryjnego</source>
            <extracomment>no stored serial number</extracomment>
            <translation>ningún número de serie guardado</translation>
        </message>
        <message id="kToolStIdMalformed">
            <source>błędna odpowiedź</source>
            <extracomment>faulty answer</extracomment>
            <translation>respuesta errónea</translation>
        </message>
        <message id="kToolStIdMatches">
            <source>numer seryjny zgodny</source>
            <extracomment>serial number matches</extracomment>
            <translation>número de serie coincidente</translation>
        </message>
        <message id="kToolStLabelState">
            <source>stan</source>
            <extracomment>state</extracomment>
            <translation>estado</translation>
        </message>
        <message id="kToolStStateNoLink">
            <source>brak komunikacji</source>
            <extracomment>no communication</extracomment>
            <translation>sin comunicación</translation>
        </message>
        <message id="kToolStStateNotRegistered">
            <source>niezarejestrowany</source>
            <extracomment>not registered</extracomment>
            <translation>no registrado</translation>
        </message>
        <message id="kToolStStateSynchronised">
            <source>zarejestrowany i zsynchronizowany</source>
            <extracomment>registered and synchronised</extracomment>
            <translation>registrado y sincronizado</translation>
        </message>
        <message id="kToolStStateRegistered">
            <source>zarejestrowany</source>
            <extracomment>registered</extracomment>
            <translation>registrado</translation>
        </message>
        <message id="kToolStStateNotEvaluated">
            <source>nieoceniony</source>
            <extracomment>not evaluated</extracomment>
            <translation>no evaluado</translation>
        </message>
        <message id="kToolStLabelChanges">
            <source>zmiany</source>
            <extracomment>changes</extracomment>
            <translation>cambios</translation>
        </message>
        <message id="kToolStNone">
            <source>brak</source>
            <extracomment>none</extracomment>
            <translation>ninguno</translation>
        </message>
        <message id="kToolStChgNotAnswered">
            <source>moduł nie odpowiedział</source>
            <extracomment>the module did not answer</extracomment>
            <translation>el módulo no respondió</translation>
        </message>
        <message id="kToolStChgNoOwnWrite">
            <source>brak zapisu z tego komputera</source>
            <extracomment>no write from this computer</extracomment>
            <translation>ninguna escritura desde este equipo</translation>
        </message>
        <message id="kToolStChgOtherPc">
            <source>zapis z innego komputera</source>
            <extracomment>written from another computer</extracomment>
            <translation>escrito desde otro equipo</translation>
        </message>
        <message id="kToolStChgPcOptions">
            <source>opcje zmienione w programie</source>
            <extracomment>options changed in the program</extracomment>
            <translation>opciones cambiadas en el programa</translation>
        </message>
        <message id="kToolStChgPcSchedules">
            <source>harmonogramy zmienione w programie</source>
            <extracomment>schedules changed in the program</extracomment>
            <translation>horarios cambiados en el programa</translation>
        </message>
        <message id="kToolStChgPcUsers">
            <source>użytkownicy zmienieni w programie</source>
            <extracomment>users changed in the program</extracomment>
            <translation>usuarios cambiados en el programa</translation>
        </message>
        <message id="kToolStChgModule">
            <source>dane zmienione w module</source>
            <extracomment>data changed in the module</extracomment>
            <translation>datos cambiados en el módulo</translation>
        </message>
        <message id="kToolStChgModuleOptions">
            <source>opcje zmienione w module</source>
            <extracomment>options changed in the module</extracomment>
            <translation>opciones cambiadas en el módulo</translation>
        </message>
        <message id="kToolStChgModuleUsers">
            <source>użytkownicy zmienieni w module</source>
            <extracomment>users changed in the module</extracomment>
            <translation>usuarios cambiados en el módulo</translation>
        </message>
        <message id="kToolStChgModuleCat2">
            <source>kategoria 2 zmieniona w module</source>
            <extracomment>category 2 changed in the module</extracomment>
            <translation>categoría 2 cambiada en el módulo</translation>
        </message>
        <message id="kToolStChgModuleCat3">
            <source>kategoria 3 zmieniona w module</source>
            <extracomment>category 3 changed in the module</extracomment>
            <translation>categoría 3 cambiada en el módulo</translation>
        </message>
        <message id="kToolStLabelSummary">
            <source>niezgodności</source>
            <extracomment>mismatches</extracomment>
            <translation>discrepancias</translation>
        </message>
        <message id="kToolStSumModule">
            <source>zmiany w module</source>
            <extracomment>changes in the module</extracomment>
            <translation>cambios en el módulo</translation>
        </message>
        <message id="kToolStSumOtherPc">
            <source>zmiany z innego komputera</source>
            <extracomment>changes from another computer</extracomment>
            <translation>cambios desde otro equipo</translation>
        </message>
        <message id="kToolStSumCompare">
            <source>porównanie do rozstrzygnięcia</source>
            <extracomment>comparison to settle</extracomment>
            <translation>comparación por resolver</translation>
        </message>
        <message id="kToolStLabelAlarms">
            <source>stany i alarmy</source>
            <extracomment>states and alarms</extracomment>
            <translation>estados y alarmas</translation>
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
            <translation>modelo</translation>
        </message>
        <message id="kToolStLabelSupply">
            <source>zasilanie</source>
            <extracomment>power supply</extracomment>
            <translation>alimentación</translation>
        </message>
        <message id="kToolStLabelClock">
            <source>zegar</source>
            <extracomment>clock</extracomment>
            <translation>reloj</translation>
        </message>
        <message id="kToolStNotRead">
            <source>nie odczytano</source>
            <extracomment>not read</extracomment>
            <translation>no leído</translation>
        </message>
        <message id="kToolSetTimeNone">
            <source>żaden zarejestrowany moduł nie odpowiada</source>
            <extracomment>no registered module answers</extracomment>
            <translation>ningún módulo registrado responde</translation>
        </message>
        <message id="kToolSetTimeNoneAt">
            <source>zarejestrowany moduł %d nie odpowiada</source>
            <extracomment>the registered module %d does not answer</extracomment>
            <translation>el módulo registrado %d no responde</translation>
        </message>
        <message id="kToolSetTimeSet">
            <source>moduł %d: zegar ustawiony na %s</source>
            <extracomment>module %d: clock set to %s</extracomment>
            <translation>módulo %d: reloj ajustado a %s</translation>
        </message>
        <message id="kToolSetTimeNotSet">
            <source>moduł %d: zegara nie ustawiono</source>
            <extracomment>module %d: clock not set</extracomment>
            <translation>módulo %d: reloj no ajustado</translation>
        </message>
        <message id="kToolDoorWhat">
            <source>podaj --module A oraz --unblock albo --end</source>
            <extracomment>give --module A and --unblock or --end</extracomment>
            <translation>indique --module A y --unblock o --end</translation>
        </message>
        <message id="kToolDoorNoModule">
            <source>modułu %d nie ma na liście modułów</source>
            <extracomment>module %d is not in the module list</extracomment>
            <translation>el módulo %d no está en la lista de módulos</translation>
        </message>
        <message id="kToolDoorOnDone">
            <source>moduł %d: włączono odblokowanie przejścia.</source>
            <extracomment>module %d: passage unblocking switched on.</extracomment>
            <translation>módulo %d: desbloqueo del paso activado.</translation>
        </message>
        <message id="kToolDoorOnFailed">
            <source>moduł %d: nie udało się włączyć odblokowania przejścia.</source>
            <extracomment>module %d: could not switch the passage unblocking on.</extracomment>
            <translation>módulo %d: no se pudo activar el desbloqueo del paso.</translation>
        </message>
        <message id="kToolDoorOffDone">
            <source>moduł %d: wyłączono odblokowanie przejścia.</source>
            <extracomment>module %d: passage unblocking switched off.</extracomment>
            <translation>módulo %d: desbloqueo del paso desactivado.</translation>
        </message>
        <message id="kToolDoorOffFailed">
            <source>moduł %d: nie udało się wyłączyć odblokowania przejścia.</source>
            <extracomment>module %d: could not switch the passage unblocking off.</extracomment>
            <translation>módulo %d: no se pudo desactivar el desbloqueo del paso.</translation>
        </message>
        <message id="kToolDoorNowUnblocked">
            <source>Przejście jest odblokowane.</source>
            <extracomment>The passage is unblocked.</extracomment>
            <translation>El paso está desbloqueado.</translation>
        </message>
        <message id="kToolDoorNowNotUnblocked">
            <source>Przejście nie jest odblokowane.</source>
            <extracomment>The passage is not unblocked.</extracomment>
            <translation>El paso no está desbloqueado.</translation>
        </message>
        <message id="kToolUnknownSubcommand">
            <source>nieznane podpolecenie „%s”</source>
            <extracomment>unknown subcommand &quot;%s&quot;</extracomment>
            <translation>suborden desconocida &quot;%s&quot;</translation>
        </message>
        <message id="kToolIdTyped">
            <source>Wpisz prawidłowy identyfikator systemu! (--id: od 4 do 10 cyfr szesnastkowych, zapisywanych tak, jak wpisano, wielkimi literami)</source>
            <extracomment>Enter a valid system identifier! (--id: 4 to 10 hexadecimal digits, stored as typed, in capitals)</extracomment>
            <translation>¡Introduzca un identificador del sistema válido! (--id: de 4 a 10 cifras hexadecimales, guardadas tal como se escriben, en mayúsculas)</translation>
        </message>
        <message id="kToolNameLength">
            <source>nazwa systemu musi mieć od 1 do 64 znaków (--name).</source>
            <extracomment>the system name must have 1 to 64 characters (--name).</extracomment>
            <translation>el nombre del sistema debe tener de 1 a 64 caracteres (--name).</translation>
        </message>
        <message id="kToolDescriptionLength">
            <source>opis może mieć najwyżej 128 znaków.</source>
            <extracomment>the description may have at most 128 characters.</extracomment>
            <translation>la descripción puede tener como máximo 128 caracteres.</translation>
        </message>
        <message id="kToolPortNameLength">
            <source>nazwa portu musi mieć od 1 do 5 znaków (na przykład COM3).</source>
            <extracomment>the port name must have 1 to 5 characters (for example COM3).</extracomment>
            <translation>el nombre del puerto debe tener de 1 a 5 caracteres (por ejemplo COM3).</translation>
        </message>
        <message id="kToolNotInCodePage">
            <source>„%s” ma znaki, których plik konfiguracji nie może przechować (strona kodowa 1250).</source>
            <extracomment>&quot;%s&quot; has characters the configuration file cannot hold (code page 1250).</extracomment>
            <translation>&quot;%s&quot; tiene caracteres que el archivo de configuración no puede guardar (página de códigos 1250).</translation>
        </message>
        <message id="kToolIdAsBytes">
            <source>(bajty %s)</source>
            <extracomment>(bytes %s)</extracomment>
            <translation>(bytes %s)</translation>
        </message>
        <message id="kToolIdNoLink">
            <source>uwaga: identyfikator systemu %s nie zaczyna się od czterech liter ani cyfr, więc VortaLight nie otworzy połączenia z tą konfiguracją; popraw go poleceniem „vorta config set %s --id ID”.</source>
            <extracomment>note: the system identifier %s does not start with four letters or digits, so VortaLight will not open a connection with this configuration; correct it with &quot;vorta config set %s --id ID&quot;.</extracomment>
            <translation>nota: el identificador del sistema %s no empieza por cuatro letras o cifras, por lo que VortaLight no abrirá una conexión con esta configuración; corríjalo con &quot;vorta config set %s --id ID&quot;.</translation>
        </message>
        <message id="kToolModulesDistinct">
            <source>--modules przyjmuje różne adresy 1..255 rozdzielone przecinkami.</source>
            <extracomment>--modules takes different addresses 1..255 separated by commas.</extracomment>
            <translation>--modules acepta direcciones distintas 1..255 separadas por comas.</translation>
        </message>
        <message id="kToolFileExists">
            <source>%s już istnieje; wybierz inną nazwę.</source>
            <extracomment>%s already exists; choose another name.</extracomment>
            <translation>%s ya existe; elija otro nombre.</translation>
        </message>
        <message id="kToolModulesCount">
            <source>%d moduł|%d moduły|%d modułów</source>
            <extracomment>%d module|%d modules</extracomment>
            <translation>%d módulo|%d módulos</translation>
        </message>
        <message id="kToolUsersCount">
            <source>%d użytkownik|%d użytkowników|%d użytkowników</source>
            <extracomment>%d user|%d users</extracomment>
            <translation>%d usuario|%d usuarios</translation>
        </message>
        <message id="kToolNothingToSet">
            <source>nie ma nic do zmiany (podaj --id, --name, --description, --port, --alarm-sound, --popup-alarms albo --sound-alarms).</source>
            <extracomment>nothing to change (give --id, --name, --description, --port, --alarm-sound, --popup-alarms or --sound-alarms).</extracomment>
            <translation>no hay nada que cambiar (indique --id, --name, --description, --port, --alarm-sound, --popup-alarms o --sound-alarms).</translation>
        </message>
        <message id="kToolAlarmSoundPath">
            <source>plik dźwięku alarmu musi być ścieżką o najwyżej 255 znakach strony kodowej 1250 (--alarm-sound).</source>
            <extracomment>the alarm sound file must be a path of at most 255 characters of code page 1250 (--alarm-sound).</extracomment>
            <translation>el archivo de sonido de alarma debe ser una ruta de como máximo 255 caracteres de la página de códigos 1250 (--alarm-sound).</translation>
        </message>
        <message id="kToolConfigChanged">
            <source>zmieniono (identyfikator systemu %s)</source>
            <extracomment>changed (system identifier %s)</extracomment>
            <translation>cambiado (identificador del sistema %s)</translation>
        </message>
        <message id="kToolOutputIsInput">
            <source>plik wyjściowy %s jest plikiem wejściowym polecenia.</source>
            <extracomment>the output file %s is the command's input file.</extracomment>
            <translation>el archivo de salida %s es el archivo de entrada de la orden.</translation>
        </message>
        <message id="kToolCannotWrite">
            <source>nie można zapisać %s.</source>
            <extracomment>cannot write %s.</extracomment>
            <translation>no se puede escribir %s.</translation>
        </message>
        <message id="kToolCannotOpen">
            <source>nie można otworzyć %s.</source>
            <extracomment>cannot open %s.</extracomment>
            <translation>no se puede abrir %s.</translation>
        </message>
        <message id="kToolCannotRead">
            <source>nie można odczytać %s.</source>
            <extracomment>cannot read %s.</extracomment>
            <translation>no se puede leer %s.</translation>
        </message>
        <message id="kToolNotJson">
            <source>%s nie jest poprawnym plikiem JSON (%s).</source>
            <extracomment>%s is no valid JSON file (%s).</extracomment>
            <translation>%s no es un archivo JSON válido (%s).</translation>
        </message>
        <message id="kToolNotConfiguration">
            <source>%s nie jest poprawną konfiguracją (%s).</source>
            <extracomment>%s is no valid configuration (%s).</extracomment>
            <translation>%s no es una configuración válida (%s).</translation>
        </message>
        <message id="kToolInfoVersion">
            <source>wersja</source>
            <extracomment>version</extracomment>
            <translation>versión</translation>
        </message>
        <message id="kToolInfoName">
            <source>nazwa</source>
            <extracomment>name</extracomment>
            <translation>nombre</translation>
        </message>
        <message id="kToolInfoDescription">
            <source>opis</source>
            <extracomment>description</extracomment>
            <translation>descripción</translation>
        </message>
        <message id="kToolInfoSystemId">
            <source>identyfikator systemu</source>
            <extracomment>system identifier</extracomment>
            <translation>identificador del sistema</translation>
        </message>
        <message id="kToolInfoPort">
            <source>port</source>
            <extracomment>port</extracomment>
            <translation>puerto</translation>
        </message>
        <message id="kToolInfoModules">
            <source>moduły</source>
            <extracomment>modules</extracomment>
            <translation>módulos</translation>
        </message>
        <message id="kToolInfoUsers">
            <source>użytkownicy</source>
            <extracomment>users</extracomment>
            <translation>usuarios</translation>
        </message>
        <message id="kToolInfoUsersValue">
            <source>%d (przypisań obecnych w modułach: %d)</source>
            <extracomment>%d (assignments present in modules: %d)</extracomment>
            <translation>%d (asignaciones presentes en los módulos: %d)</translation>
        </message>
        <message id="kToolInfoGroups">
            <source>grupy</source>
            <extracomment>groups</extracomment>
            <translation>grupos</translation>
        </message>
        <message id="kToolInfoExceptions">
            <source>wyjątki</source>
            <extracomment>exceptions</extracomment>
            <translation>excepciones</translation>
        </message>
        <message id="kToolInfoExtra">
            <source>nadmiarowe bajty</source>
            <extracomment>surplus bytes</extracomment>
            <translation>bytes sobrantes</translation>
        </message>
        <message id="kToolInfoExtraValue">
            <source>%d po ostatnim bloku (nieodczytany)|%d po ostatnim bloku (nieodczytane)|%d po ostatnim bloku (nieodczytanych)</source>
            <extracomment>%d after the last block (not read)|%d after the last block (not read)</extracomment>
            <translation>%d tras el último bloque (no leído)|%d tras el último bloque (no leídos)</translation>
        </message>
        <message id="kToolCaseUser">
            <source>użytkownik %d</source>
            <extracomment>user %d</extracomment>
            <translation>usuario %d</translation>
        </message>
        <message id="kToolCaseNewUser">
            <source>użytkownik %d (nowy)</source>
            <extracomment>user %d (new)</extracomment>
            <translation>usuario %d (nuevo)</translation>
        </message>
        <message id="kToolCaseSlot">
            <source>w slocie %d</source>
            <extracomment>in slot %d</extracomment>
            <translation>en la posición %d</translation>
        </message>
        <message id="kToolCaseUnknown">
            <source>nieznany programowi</source>
            <extracomment>unknown to the program</extracomment>
            <translation>desconocido para el programa</translation>
        </message>
        <message id="kToolCaseDiffers">
            <source>różni się</source>
            <extracomment>differs</extracomment>
            <translation>difiere</translation>
        </message>
        <message id="kToolCaseMissing">
            <source>brak w module</source>
            <extracomment>missing in the module</extracomment>
            <translation>falta en el módulo</translation>
        </message>
        <message id="kToolCaseDuplicate">
            <source>powtórzony</source>
            <extracomment>repeated</extracomment>
            <translation>repetido</translation>
        </message>
        <message id="kToolFieldCard">
            <source>karta</source>
            <extracomment>card</extracomment>
            <translation>tarjeta</translation>
        </message>
        <message id="kToolFieldCode">
            <source>kod</source>
            <extracomment>code</extracomment>
            <translation>código</translation>
        </message>
        <message id="kToolFieldName">
            <source>nazwa</source>
            <extracomment>name</extracomment>
            <translation>nombre</translation>
        </message>
        <message id="kToolFieldIdentifier">
            <source>identyfikator</source>
            <extracomment>identifier</extracomment>
            <translation>identificador</translation>
        </message>
        <message id="kToolFieldSchedule">
            <source>harmonogram</source>
            <extracomment>schedule</extracomment>
            <translation>horario</translation>
        </message>
        <message id="kToolFieldRights">
            <source>uprawnienia</source>
            <extracomment>rights</extracomment>
            <translation>permisos</translation>
        </message>
        <message id="kToolFieldPresence">
            <source>obecność</source>
            <extracomment>presence</extracomment>
            <translation>presencia</translation>
        </message>
        <message id="kToolDecisionTaken">
            <source>przyjęty do programu</source>
            <extracomment>taken into the program</extracomment>
            <translation>pasado al programa</translation>
        </message>
        <message id="kToolDecisionIdGiven">
            <source>nadano identyfikator</source>
            <extracomment>identifier given</extracomment>
            <translation>identificador asignado</translation>
        </message>
        <message id="kToolDecisionPut">
            <source>zapisany do modułu</source>
            <extracomment>written to the module</extracomment>
            <translation>escrito en el módulo</translation>
        </message>
        <message id="kToolDecisionSettled">
            <source>rozstrzygnięty</source>
            <extracomment>settled</extracomment>
            <translation>resuelto</translation>
        </message>
        <message id="kToolDecisionFailed">
            <source>nie powiódł się</source>
            <extracomment>failed</extracomment>
            <translation>fallido</translation>
        </message>
        <message id="kToolDecisionLeft">
            <source>pozostawiony operatorowi</source>
            <extracomment>left to the operator</extracomment>
            <translation>dejado al operador</translation>
        </message>
        <message id="kToolDecisionProgramKept">
            <source>zapisano dane programu</source>
            <extracomment>the program's data written</extracomment>
            <translation>datos del programa escritos</translation>
        </message>
        <message id="kToolDecisionModuleCode">
            <source>przyjęto kod z modułu</source>
            <extracomment>code taken from the module</extracomment>
            <translation>código tomado del módulo</translation>
        </message>
        <message id="kToolAcceptWords">
            <source>--accept przyjmuje presence, card i code rozdzielone przecinkami</source>
            <extracomment>--accept takes presence, card and code separated by commas</extracomment>
            <translation>--accept acepta presence, card y code separados por comas</translation>
        </message>
        <message id="kToolKeepWords">
            <source>--keep przyjmuje program albo module</source>
            <extracomment>--keep takes program or module</extracomment>
            <translation>--keep acepta program o module</translation>
        </message>
        <message id="kToolKindWords">
            <source>--kind przyjmuje options, schedules, users albo all</source>
            <extracomment>--kind takes options, schedules, users or all</extracomment>
            <translation>--kind acepta options, schedules, users o all</translation>
        </message>
        <message id="kToolPortClosedWhilePolling">
            <source>port szeregowy %s zamknął się podczas odpytywania modułów</source>
            <extracomment>the serial port %s closed while the modules were polled</extracomment>
            <translation>el puerto serie %s se cerró mientras se consultaban los módulos</translation>
        </message>
        <message id="kToolModuleResult">
            <source>moduł %d: %s</source>
            <extracomment>module %d: %s</extracomment>
            <translation>módulo %d: %s</translation>
        </message>
        <message id="kToolModuleLine">
            <source>moduł %d: %s</source>
            <extracomment>module %d: %s</extracomment>
            <translation>módulo %d: %s</translation>
        </message>
        <message id="kToolModuleLeftLine">
            <source>moduł %d, pozostaje: %s</source>
            <extracomment>module %d, remains: %s</extracomment>
            <translation>módulo %d, queda: %s</translation>
        </message>
        <message id="kToolTakenLine">
            <source>moduł %d, przyjęto do pliku: %s</source>
            <extracomment>module %d, taken into the file: %s</extracomment>
            <translation>módulo %d, pasado al archivo: %s</translation>
        </message>
        <message id="kToolDiffersLine">
            <source>moduł %d, różni się: %s</source>
            <extracomment>module %d, differs: %s</extracomment>
            <translation>módulo %d, difiere: %s</translation>
        </message>
        <message id="kToolBothSides">
            <source>(program: %s | moduł: %s)</source>
            <extracomment>(program: %s | module: %s)</extracomment>
            <translation>(programa: %s | módulo: %s)</translation>
        </message>
        <message id="kToolConfigOrDb">
            <source>podaj albo --config F.kkd, albo --db F.s3db.</source>
            <extracomment>give either --config F.kkd or --db F.s3db.</extracomment>
            <translation>indique --config F.kkd o --db F.s3db.</translation>
        </message>
        <message id="kToolNoEventDb">
            <source>nie ma bazy zdarzeń %s.</source>
            <extracomment>there is no event database %s.</extracomment>
            <translation>no existe la base de eventos %s.</translation>
        </message>
        <message id="kToolEventDbNotOpened">
            <source>nie można otworzyć bazy zdarzeń %s.</source>
            <extracomment>cannot open the event database %s.</extracomment>
            <translation>no se puede abrir la base de eventos %s.</translation>
        </message>
        <message id="kToolNoSavedFilter">
            <source>nie ma zapisanego filtra „%s” w %s.</source>
            <extracomment>there is no saved filter &quot;%s&quot; in %s.</extracomment>
            <translation>no hay ningún filtro guardado &quot;%s&quot; en %s.</translation>
        </message>
        <message id="kToolFilterSelectsNothing">
            <source>filtr „%s” nie wybiera żadnego rodzaju zdarzeń.</source>
            <extracomment>the filter &quot;%s&quot; selects no event kind.</extracomment>
            <translation>el filtro &quot;%s&quot; no selecciona ningún tipo de evento.</translation>
        </message>
        <message id="kToolEventsNotRead">
            <source>nie można odczytać zdarzeń z %s.</source>
            <extracomment>cannot read the events from %s.</extracomment>
            <translation>no se pueden leer los eventos de %s.</translation>
        </message>
        <message id="kToolAfterRange">
            <source>--after przyjmuje numer wiersza (auto_inc) od 0 w górę</source>
            <extracomment>--after takes a row number (auto_inc) from 0 up</extracomment>
            <translation>--after acepta un número de fila (auto_inc) desde 0</translation>
        </message>
        <message id="kToolWritingFailed">
            <source>zapis %s nie powiódł się.</source>
            <extracomment>writing %s failed.</extracomment>
            <translation>error al escribir %s.</translation>
        </message>
        <message id="kToolEventsWritten">
            <source>Zapisano %d zdarzenie do %s|Zapisano %d zdarzenia do %s|Zapisano %d zdarzeń do %s</source>
            <extracomment>%d event written to %s|%d events written to %s</extracomment>
            <translation>%d evento escrito en %s|%d eventos escritos en %s</translation>
        </message>
        <message id="kToolFiltersNotRead">
            <source>nie można odczytać zapisanych filtrów z %s.</source>
            <extracomment>cannot read the saved filters from %s.</extracomment>
            <translation>no se pueden leer los filtros guardados de %s.</translation>
        </message>
        <message id="kToolFilterAllKinds">
            <source>wszystkie rodzaje zdarzeń</source>
            <extracomment>all event kinds</extracomment>
            <translation>todos los tipos de eventos</translation>
        </message>
        <message id="kToolFilterNoKind">
            <source>żaden rodzaj zdarzeń</source>
            <extracomment>no event kind</extracomment>
            <translation>ningún tipo de evento</translation>
        </message>
        <message id="kToolFilterAllBut">
            <source>wszystkie rodzaje zdarzeń oprócz: %s</source>
            <extracomment>all event kinds except: %s</extracomment>
            <translation>todos los tipos de eventos excepto: %s</translation>
        </message>
        <message id="kToolFilterAllModules">
            <source>wszystkie</source>
            <extracomment>all</extracomment>
            <translation>todos</translation>
        </message>
        <message id="kToolFilterLine">
            <source>zdarzenia: %s; moduły: %s; użytkownicy: %s</source>
            <extracomment>events: %s; modules: %s; users: %s</extracomment>
            <translation>eventos: %s; módulos: %s; usuarios: %s</translation>
        </message>
        <message id="kToolDecodeNotUnderstood">
            <source>nie rozumiem „%s” (rekord to 16 cyfr szesnastkowych; --now RRRR-MM-DD)</source>
            <extracomment>cannot understand &quot;%s&quot; (a record is 16 hexadecimal digits; --now YYYY-MM-DD)</extracomment>
            <translation>no se entiende &quot;%s&quot; (un registro son 16 cifras hexadecimales; --now AAAA-MM-DD)</translation>
        </message>
        <message id="kToolDecodeRecord">
            <source>rekord</source>
            <extracomment>record</extracomment>
            <translation>registro</translation>
        </message>
        <message id="kToolDecodeFields">
            <source>rodzaj %d (po złożeniu %d), kod roku %d, miesiąc %d, dzień %d, %s, użytkownik %d, szczegół %d (0x%s)</source>
            <extracomment>kind %d (combined %d), year code %d, month %d, day %d, %s, user %d, detail %d (0x%s)</extracomment>
            <translation>tipo %d (combinado %d), código de año %d, mes %d, día %d, %s, usuario %d, detalle %d (0x%s)</translation>
        </message>
        <message id="kToolDecodeFieldsUser">
            <source>rodzaj %d (po złożeniu %d) z użytkownikiem, kod roku %d, miesiąc %d, dzień %d, %s, użytkownik %d, szczegół %d (0x%s)</source>
            <extracomment>kind %d (combined %d) with a user, year code %d, month %d, day %d, %s, user %d, detail %d (0x%s)</extracomment>
            <translation>tipo %d (combinado %d) con usuario, código de año %d, mes %d, día %d, %s, usuario %d, detalle %d (0x%s)</translation>
        </message>
        <message id="kToolDecodeTime">
            <source>czas</source>
            <extracomment>time</extracomment>
            <translation>hora</translation>
        </message>
        <message id="kToolDecodeOldYear">
            <source>(dawne kodowanie roku)</source>
            <extracomment>(old year coding)</extracomment>
            <translation>(codificación antigua del año)</translation>
        </message>
        <message id="kToolDecodeInvalidDate">
            <source>błędna data (zapisywana jako 0)</source>
            <extracomment>invalid date (stored as 0)</extracomment>
            <translation>fecha no válida (guardada como 0)</translation>
        </message>
        <message id="kToolDecodeOrderKey">
            <source>klucz kolejności</source>
            <extracomment>order key</extracomment>
            <translation>clave de orden</translation>
        </message>
        <message id="kToolDecodeOrderKeyValue">
            <source>%d (następny klucz modułu, gdy jest większy od jego ostatniego)</source>
            <extracomment>%d (the module's next key when greater than its last one)</extracomment>
            <translation>%d (la siguiente clave del módulo cuando es mayor que la última)</translation>
        </message>
        <message id="kToolDecodeUser">
            <source>użytkownik</source>
            <extracomment>user</extracomment>
            <translation>usuario</translation>
        </message>
        <message id="kToolDecodeDescription">
            <source>opis</source>
            <extracomment>description</extracomment>
            <translation>descripción</translation>
        </message>
        <message id="kToolDecodeDetails">
            <source>szczegóły</source>
            <extracomment>details</extracomment>
            <translation>detalles</translation>
        </message>
        <message id="kToolDecodeNotStored">
            <source>nie zapisywany</source>
            <extracomment>not stored</extracomment>
            <translation>no se guarda</translation>
        </message>
        <message id="kToolDecodeDropped">
            <source>program pomija rekordy tego rodzaju</source>
            <extracomment>the program drops records of this kind</extracomment>
            <translation>el programa descarta los registros de este tipo</translation>
        </message>
        <message id="kToolSecondsAbove0">
            <source>--seconds przyjmuje liczbę sekund większą od 0</source>
            <extracomment>--seconds takes a number of seconds above 0</extracomment>
            <translation>--seconds acepta un número de segundos mayor que 0</translation>
        </message>
        <message id="kToolToRead">
            <source>%d zdarzenie do odczytu|%d zdarzenia do odczytu|%d zdarzeń do odczytu</source>
            <extracomment>%d event to read|%d events to read</extracomment>
            <translation>%d evento por leer|%d eventos por leer</translation>
        </message>
        <message id="kToolStored">
            <source>zapisano %d zdarzenie|zapisano %d zdarzenia|zapisano %d zdarzeń</source>
            <extracomment>%d event stored|%d events stored</extracomment>
            <translation>%d evento guardado|%d eventos guardados</translation>
        </message>
        <message id="kToolOverwritten">
            <source>%d nieodczytane zdarzenie nadpisane w pamięci modułu|%d nieodczytane zdarzenia nadpisane w pamięci modułu|%d nieodczytanych zdarzeń nadpisanych w pamięci modułu</source>
            <extracomment>%d unread event overwritten in the module memory|%d unread events overwritten in the module memory</extracomment>
            <translation>%d evento no leído sobrescrito en la memoria del módulo|%d eventos no leídos sobrescritos en la memoria del módulo</translation>
        </message>
        <message id="kToolEventStoreFailed">
            <source>baza zdarzeń %s nie może zapisać odczytanych zdarzeń: %s; zdarzenia nie zapisane pozostają w modułach do następnego pobrania.</source>
            <extracomment>the event database %s cannot store the events read: %s; the events not stored stay in the modules until the next download.</extracomment>
            <translation>la base de eventos %s no puede guardar los eventos leídos: %s; los eventos no guardados permanecen en los módulos hasta la próxima descarga.</translation>
        </message>
        <message id="kToolCentralOnly">
            <source>--central czyta tylko magazyn centralny: bez --config, --db i --filter</source>
            <extracomment>--central reads only the central store: without --config, --db and --filter</extracomment>
            <translation>--central lee solo el almacén central: sin --config, --db ni --filter</translation>
        </message>
        <message id="kToolSiteNeedsCentral">
            <source>--site należy do --central</source>
            <extracomment>--site belongs to --central</extracomment>
            <translation>--site pertenece a --central</translation>
        </message>
        <message id="kToolColSite">
            <source>Obiekt</source>
            <extracomment>Site</extracomment>
            <translation>Instalación</translation>
        </message>
        <message id="kToolSumAlarms">
            <source>wypisuje zgłoszone alarmy i stany modułów albo śledzi ich zmiany do Ctrl+C</source>
            <extracomment>prints the reported alarms and states of the modules or follows their changes until Ctrl+C</extracomment>
            <translation>muestra las alarmas y los estados notificados de los módulos o sigue sus cambios hasta Ctrl+C</translation>
        </message>
        <message id="kToolSumCentral">
            <source>init: tworzy schemat i role centralnego magazynu zdarzeń (jako rola właściciela; ponowne wywołanie niczego nie zmienia)</source>
            <extracomment>init: creates the schema and roles of the central event store (as the owner role; a repeated call changes nothing)</extracomment>
            <translation>init: crea el esquema y los roles del almacén central de eventos (como rol propietario; una llamada repetida no cambia nada)</translation>
        </message>
        <message id="kToolReadToEnd">
            <source>odczytano do końca</source>
            <extracomment>read to the end</extracomment>
            <translation>leído hasta el final</translation>
        </message>
        <message id="kToolNotReadToEnd">
            <source>nie odczytano do końca (%s), zostało %d zdarzenie do odczytu|nie odczytano do końca (%s), zostały %d zdarzenia do odczytu|nie odczytano do końca (%s), zostało %d zdarzeń do odczytu</source>
            <extracomment>not read to the end (%s), %d event left to read|not read to the end (%s), %d events left to read</extracomment>
            <translation>no leído hasta el final (%s), queda %d evento por leer|no leído hasta el final (%s), quedan %d eventos por leer</translation>
        </message>
        <message id="kToolDlNoAnswer">
            <source>moduł nie odpowiada</source>
            <extracomment>the module does not answer</extracomment>
            <translation>el módulo no responde</translation>
        </message>
        <message id="kToolDlFirmwareTooOld">
            <source>za stare oprogramowanie modułu</source>
            <extracomment>module firmware too old</extracomment>
            <translation>firmware del módulo demasiado antiguo</translation>
        </message>
        <message id="kToolDlNotRegistered">
            <source>moduł nie jest zarejestrowany w tym systemie</source>
            <extracomment>the module is not registered in this system</extracomment>
            <translation>el módulo no está registrado en este sistema</translation>
        </message>
        <message id="kToolDlNotStored">
            <source>odczytanych zdarzeń nie zapisano</source>
            <extracomment>the events read were not stored</extracomment>
            <translation>los eventos leídos no se guardaron</translation>
        </message>
        <message id="kToolDlInterrupted">
            <source>przerwano</source>
            <extracomment>interrupted</extracomment>
            <translation>interrumpido</translation>
        </message>
        <message id="kToolDlTimeLimit">
            <source>minął czas</source>
            <extracomment>time is up</extracomment>
            <translation>se agotó el tiempo</translation>
        </message>
        <message id="kToolDlPortClosed">
            <source>port się zamknął</source>
            <extracomment>the port closed</extracomment>
            <translation>el puerto se cerró</translation>
        </message>
        <message id="kToolDlNotRead">
            <source>nie odczytano</source>
            <extracomment>not read</extracomment>
            <translation>no leído</translation>
        </message>
        <message id="kToolIdRange">
            <source>--id przyjmuje identyfikator użytkownika 1..65534</source>
            <extracomment>--id takes a user identifier 1..65534</extracomment>
            <translation>--id acepta un identificador de usuario 1..65534</translation>
        </message>
        <message id="kToolEncodingWords">
            <source>--encoding przyjmuje utf-8 albo cp1250</source>
            <extracomment>--encoding takes utf-8 or cp1250</extracomment>
            <translation>--encoding acepta utf-8 o cp1250</translation>
        </message>
        <message id="kToolRemoveNeedsId">
            <source>remove wymaga --id N</source>
            <extracomment>remove needs --id N</extracomment>
            <translation>remove requiere --id N</translation>
        </message>
        <message id="kToolImportNeedsCsv">
            <source>import wymaga pliku CSV</source>
            <extracomment>import needs a CSV file</extracomment>
            <translation>import requiere un archivo CSV</translation>
        </message>
        <message id="kToolUserLedger">
            <source>nr ewidencyjny %s</source>
            <extracomment>ledger no. %s</extracomment>
            <translation>n.º contable %s</translation>
        </message>
        <message id="kToolUserCard">
            <source>karta %s</source>
            <extracomment>card %s</extracomment>
            <translation>tarjeta %s</translation>
        </message>
        <message id="kToolUserCode">
            <source>kod: %s</source>
            <extracomment>code: %s</extracomment>
            <translation>código: %s</translation>
        </message>
        <message id="kToolUserGroup">
            <source>grupa %d</source>
            <extracomment>group %d</extracomment>
            <translation>grupo %d</translation>
        </message>
        <message id="kToolUserModuleGivenId">
            <source>identyfikator nadany w module %d</source>
            <extracomment>identifier given in module %d</extracomment>
            <translation>identificador asignado en el módulo %d</translation>
        </message>
        <message id="kToolUserDeleted">
            <source>(usunięty, zostanie wycofany z modułów przy zapisie)</source>
            <extracomment>(deleted, will be withdrawn from the modules at the next write)</extracomment>
            <translation>(eliminado, se retirará de los módulos en la próxima escritura)</translation>
        </message>
        <message id="kToolUserModuleLine">
            <source>moduł %d: %s, stan %s, slot %d, harmonogram %s, uprawnienia %s, limit %s</source>
            <extracomment>module %d: %s, state %s, slot %d, schedule %s, rights %s, limit %s</extracomment>
            <translation>módulo %d: %s, estado %s, posición %d, horario %s, permisos %s, límite %s</translation>
        </message>
        <message id="kToolUserPresent">
            <source>obecny</source>
            <extracomment>present</extracomment>
            <translation>presente</translation>
        </message>
        <message id="kToolUserAbsent">
            <source>nieobecny</source>
            <extracomment>absent</extracomment>
            <translation>ausente</translation>
        </message>
        <message id="kToolUserMustChangeCode">
            <source>(musi zmienić kod)</source>
            <extracomment>(must change the code)</extracomment>
            <translation>(debe cambiar el código)</translation>
        </message>
        <message id="kToolCodeShown">
            <source>ustawiony w programie</source>
            <extracomment>set in the program</extracomment>
            <translation>establecido en el programa</translation>
        </message>
        <message id="kToolCodeCollision">
            <source>taki sam jak u innego użytkownika</source>
            <extracomment>the same as another user's</extracomment>
            <translation>igual al de otro usuario</translation>
        </message>
        <message id="kToolCodeFromModule">
            <source>nadany w module (program go nie zna)</source>
            <extracomment>given in the module (the program does not know it)</extracomment>
            <translation>asignado en el módulo (el programa no lo conoce)</translation>
        </message>
        <message id="kToolCodeOther">
            <source>stan %d</source>
            <extracomment>state %d</extracomment>
            <translation>estado %d</translation>
        </message>
        <message id="kToolScheduleAlways">
            <source>dostęp</source>
            <extracomment>access</extracomment>
            <translation>acceso</translation>
        </message>
        <message id="kToolScheduleNever">
            <source>brak dostępu</source>
            <extracomment>no access</extracomment>
            <translation>sin acceso</translation>
        </message>
        <message id="kToolScheduleWeekly">
            <source>tygodniowy %d</source>
            <extracomment>weekly %d</extracomment>
            <translation>semanal %d</translation>
        </message>
        <message id="kToolSchDailyHeader">
            <source>harmonogramy dzienne (%s):</source>
            <extracomment>daily schedules (%s):</extracomment>
            <translation>horarios diarios (%s):</translation>
        </message>
        <message id="kToolSchWeeklyHeader">
            <source>harmonogramy tygodniowe (%s):</source>
            <extracomment>weekly schedules (%s):</extracomment>
            <translation>horarios semanales (%s):</translation>
        </message>
        <message id="kToolSchExceptionsHeader">
            <source>wyjątki (w kolejności priorytetu):</source>
            <extracomment>exceptions (in order of priority):</extracomment>
            <translation>excepciones (por orden de prioridad):</translation>
        </message>
        <message id="kToolSchEveryYear">
            <source>(co roku)</source>
            <extracomment>(every year)</extracomment>
            <translation>(cada año)</translation>
        </message>
        <message id="kToolSchNoChange">
            <source>bez zmian</source>
            <extracomment>no change</extracomment>
            <translation>sin cambios</translation>
        </message>
        <message id="kToolSchExcDailyHeader">
            <source>wyjątkowe harmonogramy dzienne:</source>
            <extracomment>exceptional daily schedules:</extracomment>
            <translation>horarios diarios excepcionales:</translation>
        </message>
        <message id="kToolSchGiveYes">
            <source>(podaj --yes, aby usunąć)</source>
            <extracomment>(give --yes to remove)</extracomment>
            <translation>(indique --yes para eliminar)</translation>
        </message>
        <message id="kToolSchWrongArgs">
            <source>złe argumenty operacji %s</source>
            <extracomment>wrong arguments of the operation %s</extracomment>
            <translation>argumentos incorrectos de la operación %s</translation>
        </message>
        <message id="kToolSchUnknownOp">
            <source>nieznana operacja „%s”</source>
            <extracomment>unknown operation &quot;%s&quot;</extracomment>
            <translation>operación desconocida &quot;%s&quot;</translation>
        </message>
        <message id="kToolSchNoOp">
            <source>nie podano operacji</source>
            <extracomment>no operation given</extracomment>
            <translation>no se ha indicado ninguna operación</translation>
        </message>
        <message id="kToolSchDailyAdded">
            <source>dodano harmonogram dzienny %d</source>
            <extracomment>daily schedule %d added</extracomment>
            <translation>horario diario %d añadido</translation>
        </message>
        <message id="kToolSchDailyRemoved">
            <source>usunięto harmonogram dzienny %d</source>
            <extracomment>daily schedule %d removed</extracomment>
            <translation>horario diario %d eliminado</translation>
        </message>
        <message id="kToolSchDailyRenamed">
            <source>zmieniono nazwę harmonogramu dziennego %d</source>
            <extracomment>daily schedule %d renamed</extracomment>
            <translation>horario diario %d renombrado</translation>
        </message>
        <message id="kToolSchFrameAdded">
            <source>dodano ramkę %d harmonogramu dziennego %d</source>
            <extracomment>frame %d of daily schedule %d added</extracomment>
            <translation>franja %d del horario diario %d añadida</translation>
        </message>
        <message id="kToolSchFrameSet">
            <source>ustawiono ramkę %d harmonogramu dziennego %d</source>
            <extracomment>frame %d of daily schedule %d set</extracomment>
            <translation>franja %d del horario diario %d establecida</translation>
        </message>
        <message id="kToolSchFrameRemoved">
            <source>usunięto ramkę %d harmonogramu dziennego %d</source>
            <extracomment>frame %d of daily schedule %d removed</extracomment>
            <translation>franja %d del horario diario %d eliminada</translation>
        </message>
        <message id="kToolSchWeeklyAdded">
            <source>dodano harmonogram tygodniowy %d</source>
            <extracomment>weekly schedule %d added</extracomment>
            <translation>horario semanal %d añadido</translation>
        </message>
        <message id="kToolSchWeeklyRemoved">
            <source>usunięto harmonogram tygodniowy %d</source>
            <extracomment>weekly schedule %d removed</extracomment>
            <translation>horario semanal %d eliminado</translation>
        </message>
        <message id="kToolSchWeeklyRenamed">
            <source>zmieniono nazwę harmonogramu tygodniowego %d</source>
            <extracomment>weekly schedule %d renamed</extracomment>
            <translation>horario semanal %d renombrado</translation>
        </message>
        <message id="kToolSchWeeklySet">
            <source>ustawiono harmonogram tygodniowy %d</source>
            <extracomment>weekly schedule %d set</extracomment>
            <translation>horario semanal %d establecido</translation>
        </message>
        <message id="kToolSchExceptionAdded">
            <source>dodano wyjątek %d</source>
            <extracomment>exception %d added</extracomment>
            <translation>excepción %d añadida</translation>
        </message>
        <message id="kToolSchExceptionChanged">
            <source>zmieniono wyjątek %d</source>
            <extracomment>exception %d changed</extracomment>
            <translation>excepción %d cambiada</translation>
        </message>
        <message id="kToolSchExceptionRemoved">
            <source>usunięto wyjątek %d</source>
            <extracomment>exception %d removed</extracomment>
            <translation>excepción %d eliminada</translation>
        </message>
        <message id="kToolSchExceptionMoved">
            <source>przeniesiono wyjątek %d na pozycję %d</source>
            <extracomment>exception %d moved to position %d</extracomment>
            <translation>excepción %d movida a la posición %d</translation>
        </message>
        <message id="kToolSchExceptionValueSet">
            <source>ustawiono wartość harmonogramu tygodniowego %d w wyjątku %d</source>
            <extracomment>value of weekly schedule %d set in exception %d</extracomment>
            <translation>valor del horario semanal %d establecido en la excepción %d</translation>
        </message>
        <message id="kToolSchExcDailyAdded">
            <source>dodano wyjątkowy harmonogram dzienny %d</source>
            <extracomment>exceptional daily schedule %d added</extracomment>
            <translation>horario diario excepcional %d añadido</translation>
        </message>
        <message id="kToolSchExcDailyRemoved">
            <source>usunięto wyjątkowy harmonogram dzienny %d</source>
            <extracomment>exceptional daily schedule %d removed</extracomment>
            <translation>horario diario excepcional %d eliminado</translation>
        </message>
        <message id="kToolSchExcDailyRenamed">
            <source>zmieniono nazwę wyjątkowego harmonogramu dziennego %d</source>
            <extracomment>exceptional daily schedule %d renamed</extracomment>
            <translation>horario diario excepcional %d renombrado</translation>
        </message>
        <message id="kToolSchExcFrameAdded">
            <source>dodano ramkę %d wyjątkowego harmonogramu dziennego %d</source>
            <extracomment>frame %d of exceptional daily schedule %d added</extracomment>
            <translation>franja %d del horario diario excepcional %d añadida</translation>
        </message>
        <message id="kToolSchExcFrameSet">
            <source>ustawiono ramkę %d wyjątkowego harmonogramu dziennego %d</source>
            <extracomment>frame %d of exceptional daily schedule %d set</extracomment>
            <translation>franja %d del horario diario excepcional %d establecida</translation>
        </message>
        <message id="kToolSchExcFrameRemoved">
            <source>usunięto ramkę %d wyjątkowego harmonogramu dziennego %d</source>
            <extracomment>frame %d of exceptional daily schedule %d removed</extracomment>
            <translation>franja %d del horario diario excepcional %d eliminada</translation>
        </message>
        <message id="kToolSchUserAssigned">
            <source>przypisano harmonogram użytkownikowi %d</source>
            <extracomment>schedule assigned to user %d</extracomment>
            <translation>horario asignado al usuario %d</translation>
        </message>
        <message id="kToolSchGroupAssigned">
            <source>przypisano harmonogram grupie %d</source>
            <extracomment>schedule assigned to group %d</extracomment>
            <translation>horario asignado al grupo %d</translation>
        </message>
        <message id="kToolExpNobody">
            <source>nikt nie przejdzie</source>
            <extracomment>nobody passes</extracomment>
            <translation>nadie pasa</translation>
        </message>
        <message id="kToolExpVerdict">
            <source>werdykt</source>
            <extracomment>verdict</extracomment>
            <translation>veredicto</translation>
        </message>
        <message id="kToolRuleModule">
            <source>moduł</source>
            <extracomment>module</extracomment>
            <translation>módulo</translation>
        </message>
        <message id="kToolRuleUser">
            <source>użytkownik</source>
            <extracomment>user</extracomment>
            <translation>usuario</translation>
        </message>
        <message id="kToolRuleDoor">
            <source>przejście</source>
            <extracomment>passage</extracomment>
            <translation>paso</translation>
        </message>
        <message id="kToolRuleRecord">
            <source>rekord</source>
            <extracomment>record</extracomment>
            <translation>registro</translation>
        </message>
        <message id="kToolRuleState">
            <source>stan</source>
            <extracomment>state</extracomment>
            <translation>estado</translation>
        </message>
        <message id="kToolRuleGroup">
            <source>grupa</source>
            <extracomment>group</extracomment>
            <translation>grupo</translation>
        </message>
        <message id="kToolRuleLimit">
            <source>limit</source>
            <extracomment>limit</extracomment>
            <translation>límite</translation>
        </message>
        <message id="kToolRuleWeekly">
            <source>harmonogram tygodniowy</source>
            <extracomment>weekly schedule</extracomment>
            <translation>horario semanal</translation>
        </message>
        <message id="kToolRuleException">
            <source>wyjątek</source>
            <extracomment>exception</extracomment>
            <translation>excepción</translation>
        </message>
        <message id="kToolRuleDay">
            <source>dzień</source>
            <extracomment>day</extracomment>
            <translation>día</translation>
        </message>
        <message id="kToolRuleFrame">
            <source>ramka</source>
            <extracomment>frame</extracomment>
            <translation>franja</translation>
        </message>
        <message id="kToolReportOneFormat">
            <source>podaj jedną z opcji --pdf, --csv, --slk i --xlsx.</source>
            <extracomment>give one of the options --pdf, --csv, --slk and --xlsx.</extracomment>
            <translation>indique una de las opciones --pdf, --csv, --slk y --xlsx.</translation>
        </message>
        <message id="kToolReportCannotWrite">
            <source>nie można zapisać %s (%s).</source>
            <extracomment>cannot write %s (%s).</extracomment>
            <translation>no se puede escribir %s (%s).</translation>
        </message>
        <message id="kToolReportNothing">
            <source>brak zdarzeń do raportu: nie zapisano pliku</source>
            <extracomment>no events for the report: no file written</extracomment>
            <translation>no hay eventos para el informe: no se ha escrito ningún archivo</translation>
        </message>
        <message id="kToolReportRows">
            <source>%d zdarzenie|%d zdarzenia|%d zdarzeń</source>
            <extracomment>%d event|%d events</extracomment>
            <translation>%d evento|%d eventos</translation>
        </message>
        <message id="kToolReportPages">
            <source>na %d stronie|na %d stronach|na %d stronach</source>
            <extracomment>on %d page|on %d pages</extracomment>
            <translation>en %d página|en %d páginas</translation>
        </message>
        <message id="kToolArchiveNeedsConfig">
            <source>podaj --config F.kkd (archiwizacja działa według jej ustawień).</source>
            <extracomment>give --config F.kkd (the archive follows its settings).</extracomment>
            <translation>indique --config F.kkd (el archivo histórico sigue sus ajustes).</translation>
        </message>
        <message id="kToolArchiveBusy">
            <source>zdarzenia z %s archiwizuje teraz %s.</source>
            <extracomment>the events of %s are being archived by %s now.</extracomment>
            <translation>los eventos de %s los está archivando ahora %s.</translation>
        </message>
        <message id="kToolAnotherProgram">
            <source>inny program</source>
            <extracomment>another program</extracomment>
            <translation>otro programa</translation>
        </message>
        <message id="kToolProgramProcess">
            <source>%s (proces %d)</source>
            <extracomment>%s (process %d)</extracomment>
            <translation>%s (proceso %d)</translation>
        </message>
        <message id="kToolArchiveFailed">
            <source>archiwizacja do %s nie powiodła się (%s); nie pozostawiono pliku, a następna archiwizacja zacznie od tego samego zdarzenia.</source>
            <extracomment>archiving to %s failed (%s); no file was left, and the next archive starts from the same event.</extracomment>
            <translation>error al archivar en %s (%s); no se ha dejado ningún archivo y el próximo archivado empezará desde el mismo evento.</translation>
        </message>
        <message id="kToolArchiveNothing">
            <source>brak nowych zdarzeń: nie zapisano pliku</source>
            <extracomment>no new events: no file written</extracomment>
            <translation>no hay eventos nuevos: no se ha escrito ningún archivo</translation>
        </message>
        <message id="kToolArchiveRows">
            <source>zarchiwizowano %d zdarzenie|zarchiwizowano %d zdarzenia|zarchiwizowano %d zdarzeń</source>
            <extracomment>%d event archived|%d events archived</extracomment>
            <translation>%d evento archivado|%d eventos archivados</translation>
        </message>
        <message id="kToolSaveReadOnly">
            <source>Nie można zapisać %s: plik jest tylko do odczytu, więc pozostawiono go bez zmian.</source>
            <extracomment>Cannot save %s: the file is read-only, so it was left unchanged.</extracomment>
            <translation>No se puede guardar %s: el archivo es de solo lectura, así que se ha dejado sin cambios.</translation>
        </message>
        <message id="kToolNoBackup">
            <source>uwaga: nie udało się zrobić kopii zapasowej %s w %s (%s).</source>
            <extracomment>note: could not make a backup of %s in %s (%s).</extracomment>
            <translation>nota: no se pudo hacer una copia de seguridad de %s en %s (%s).</translation>
        </message>
        <message id="kToolEventDbLocked">
            <source>baza zdarzeń %s jest zablokowana przez %s.</source>
            <extracomment>the event database %s is locked by %s.</extracomment>
            <translation>la base de eventos %s está bloqueada por %s.</translation>
        </message>
        <message id="kToolOutputIsReadInput">
            <source>Nie można zapisać %s: to plik, który to polecenie czyta, więc pozostawiono go bez zmian.</source>
            <extracomment>Cannot save %s: it is the file this command reads, so it was left unchanged.</extracomment>
            <translation>No se puede guardar %s: es el archivo que lee esta orden, así que se ha dejado sin cambios.</translation>
        </message>
        <message id="kToolOutputLoop">
            <source>Nie można zapisać %s: nie da się dojść do pliku (pętla dowiązań symbolicznych).</source>
            <extracomment>Cannot save %s: the file cannot be reached (a loop of symbolic links).</extracomment>
            <translation>No se puede guardar %s: no se puede llegar al archivo (un bucle de enlaces simbólicos).</translation>
        </message>
        <message id="kToolStNoModuleAnswered">
            <source>żaden moduł nie odpowiedział</source>
            <extracomment>no module answered</extracomment>
            <translation>ningún módulo respondió</translation>
        </message>
        <message id="kToolCentralPassword">
            <source>tekst połączenia zawiera hasło; trzymaj je w ~/.pgpass albo użyj certyfikatu klienta.</source>
            <extracomment>the connection text holds a password; keep it in ~/.pgpass or use a client certificate.</extracomment>
            <translation>el texto de conexión contiene una contraseña; guárdela en ~/.pgpass o use un certificado de cliente.</translation>
        </message>
        <message id="kToolCentralNoConnect">
            <source>nie można połączyć się z magazynem centralnym: %s</source>
            <extracomment>cannot connect to the central store: %s</extracomment>
            <translation>no se puede conectar con el almacén central: %s</translation>
        </message>
        <message id="kToolCentralNeeded">
            <source>podaj magazyn centralny: --central C.</source>
            <extracomment>give the central store with --central C.</extracomment>
            <translation>indique el almacén central con --central C.</translation>
        </message>
        <message id="kToolCentralCreated">
            <source>utworzono magazyn centralny w wersji %s z rolami vorta_site i vorta_report</source>
            <extracomment>the central store created, version %s, with the roles vorta_site and vorta_report</extracomment>
            <translation>almacén central creado, versión %s, con los roles vorta_site y vorta_report</translation>
        </message>
        <message id="kToolCentralPresent">
            <source>magazyn centralny w wersji %s już istnieje (role vorta_site i vorta_report)</source>
            <extracomment>the central store of version %s is present already (roles vorta_site and vorta_report)</extracomment>
            <translation>el almacén central de la versión %s ya existe (roles vorta_site y vorta_report)</translation>
        </message>
        <message id="kToolCentralOtherVersion">
            <source>magazyn centralny ma wersję %s, a ten program tworzy wersję %s; niczego nie zmieniono.</source>
            <extracomment>the central store holds version %s and this program creates version %s; nothing was changed.</extracomment>
            <translation>el almacén central tiene la versión %s y este programa crea la versión %s; no se ha cambiado nada.</translation>
        </message>
        <message id="kToolPushBatchRange">
            <source>--batch przyjmuje liczbę wierszy 1..100000</source>
            <extracomment>--batch takes a number of rows 1..100000</extracomment>
            <translation>--batch acepta un número de filas 1..100000</translation>
        </message>
        <message id="kToolPushRetryRange">
            <source>--retry-for przyjmuje liczbę sekund 0..604800</source>
            <extracomment>--retry-for takes a number of seconds 0..604800</extracomment>
            <translation>--retry-for acepta un número de segundos 0..604800</translation>
        </message>
        <message id="kToolPushLine">
            <source>obiekt %s, źródło %s: wysłane: %d, wstawione: %d, powtórzone: %d, naprawione: %d, znacznik: %d z najnowszego %d</source>
            <extracomment>site %s, source %s: sent: %d, inserted: %d, repeated: %d, repaired: %d, mark: %d of the newest %d</extracomment>
            <translation>instalación %s, fuente %s: enviados: %d, insertados: %d, repetidos: %d, reparados: %d, marca: %d de la más reciente %d</translation>
        </message>
        <message id="kToolPushDiverged">
            <source>%s; wyślij ją jako nowe źródło z --new-source (jej zdarzenia programu zostaną wysłane ponownie).</source>
            <extracomment>%s; push it as a new source with --new-source (its program events will be sent again).</extracomment>
            <translation>%s; envíela como fuente nueva con --new-source (sus eventos del programa se enviarán de nuevo).</translation>
        </message>
        <message id="kToolPushInterrupted">
            <source>przerwano; wysyłaną partię wycofano.</source>
            <extracomment>interrupted; the batch in progress was rolled back.</extracomment>
            <translation>interrumpido; el lote en curso se ha revertido.</translation>
        </message>
        <message id="kToolPushLocalFailed">
            <source>nie można odczytać ani zapisać bazy zdarzeń %s.</source>
            <extracomment>the event database %s cannot be read or written.</extracomment>
            <translation>no se puede leer ni escribir la base de eventos %s.</translation>
        </message>
        <message id="kToolAlarmsSecondsRange">
            <source>--seconds przyjmuje 0..86400</source>
            <extracomment>--seconds takes 0..86400</extracomment>
            <translation>--seconds acepta 0..86400</translation>
        </message>
        <message id="kToolAlarmsPortLost">
            <source>port %s zniknął w trakcie działania</source>
            <extracomment>the port %s was lost during the run</extracomment>
            <translation>el puerto %s se perdió durante la ejecución</translation>
        </message>
        <message id="kToolAlarmsModule">
            <source>moduł %d %s</source>
            <extracomment>module %d %s</extracomment>
            <translation>módulo %d %s</translation>
        </message>
        <message id="kToolAlarmsEntry">
            <source>wiersz %d %s: stan %d, %s, %s</source>
            <extracomment>row %d %s: state %d, %s, %s</extracomment>
            <translation>fila %d %s: estado %d, %s, %s</translation>
        </message>
        <message id="kToolAlarmsActive">
            <source>aktywny</source>
            <extracomment>active</extracomment>
            <translation>activo</translation>
        </message>
        <message id="kToolAlarmsInactive">
            <source>nieaktywny</source>
            <extracomment>inactive</extracomment>
            <translation>inactivo</translation>
        </message>
        <message id="kToolAlarmsKindState">
            <source>stan</source>
            <extracomment>state</extracomment>
            <translation>estado</translation>
        </message>
        <message id="kToolAlarmsKindAlarm">
            <source>alarm</source>
            <extracomment>alarm</extracomment>
            <translation>alarma</translation>
        </message>
        <message id="kToolAlarmsKindNone">
            <source>brak</source>
            <extracomment>none</extracomment>
            <translation>ninguno</translation>
        </message>
        <message id="kToolAlarmsSounds">
            <source>z dźwiękiem</source>
            <extracomment>with sound</extracomment>
            <translation>con sonido</translation>
        </message>
        <message id="kToolOnOffWords">
            <source>%s przyjmuje on albo off</source>
            <extracomment>%s takes on or off</extracomment>
            <translation>%s acepta on u off</translation>
        </message>
        <message id="kToolNotWritten">
            <source>nie zapisano</source>
            <extracomment>not written</extracomment>
            <translation>no escrito</translation>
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
            <translation>uso: vorta-sim [opciones]
  --module SPEC       módulo: ADDR[,serial=8HEX][,fw=vM.mm][,date=YYYYMMDD][,model=C2|C2W|C2-P|C2W-P]
                      [,sysid=ID][,factory][,badcomp][,events=N][,evseed=N][,edit]   (se puede repetir; por defecto: 1)
  --modules FILE      una SPEC por línea (# inicia un comentario)
  --pace              no más rápido que la línea serie (3840 bytes/s a 38400 baudios)
  --baud N            velocidad para --pace (por defecto 38400)
  --drop P --corrupt P --noise N --fragment --delay MS --seed N   fallos en las respuestas
                      (P 0..100 por ciento, N 0..64 bytes, MS 0..60000, seed 0..4294967295)
  --control PATH      socket de control (por defecto en $XDG_RUNTIME_DIR o /tmp: vorta-sim-PID.sock)
  --no-alias          sin enlace COMn en la carpeta de puertos
  --send PATH LINE    envía una línea de control a un simulador en ejecución y muestra la respuesta
líneas de control, entre otras: list, card A R HEX10, pass A R HEX10, poke A PAGE RECORD HEX16,
  user A I [clear | id=N card=HEX10 [ibutton] code=DIGITS schedule=N rights=0xHH name=TEXT]
  (un cambio en el teclado del módulo), converter reader on|off, userops A [clear] (operaciones
  de usuario recibidas: operación:identificador) (véase docs/PROTOCOL.md)</translation>
        </message>
        <message id="kSimCannotRead">
            <source>nie można odczytać %s</source>
            <extracomment>cannot read %s</extracomment>
            <translation>no se puede leer %s</translation>
        </message>
        <message id="kSimBaudRange">
            <source>--baud przyjmuje prędkość 50..4000000</source>
            <extracomment>--baud takes a speed 50..4000000</extracomment>
            <translation>--baud acepta una velocidad 50..4000000</translation>
        </message>
        <message id="kSimNeedsValue">
            <source>%s wymaga wartości</source>
            <extracomment>%s needs a value</extracomment>
            <translation>%s necesita un valor</translation>
        </message>
        <message id="kSimBadArgument">
            <source>nieznana albo niepełna opcja „%s”</source>
            <extracomment>unknown or incomplete option &quot;%s&quot;</extracomment>
            <translation>opción desconocida o incompleta &quot;%s&quot;</translation>
        </message>
        <message id="kSimModuleTwice">
            <source>moduł %d podano dwa razy</source>
            <extracomment>module %d is given twice</extracomment>
            <translation>el módulo %d se ha indicado dos veces</translation>
        </message>
        <message id="kSimFragmentWords">
            <source>fragment przyjmuje on albo off, a nie „%s”</source>
            <extracomment>fragment takes on or off, not &quot;%s&quot;</extracomment>
            <translation>fragment acepta on u off, no &quot;%s&quot;</translation>
        </message>
        <message id="kSimFaultRange">
            <source>%s przyjmuje %s 0..%s, a nie „%s”</source>
            <extracomment>%s takes %s 0..%s, not &quot;%s&quot;</extracomment>
            <translation>%s acepta %s 0..%s, no &quot;%s&quot;</translation>
        </message>
        <message id="kSimNoFault">
            <source>nie ma błędu „%s” (drop, corrupt, noise, fragment, delay, seed)</source>
            <extracomment>no fault &quot;%s&quot; (drop, corrupt, noise, fragment, delay, seed)</extracomment>
            <translation>no existe el fallo &quot;%s&quot; (drop, corrupt, noise, fragment, delay, seed)</translation>
        </message>
        <message id="kSimPercentage">
            <source>procent</source>
            <extracomment>a percentage</extracomment>
            <translation>un porcentaje</translation>
        </message>
        <message id="kSimByteCount">
            <source>liczbę bajtów</source>
            <extracomment>a byte count</extracomment>
            <translation>un número de bytes</translation>
        </message>
        <message id="kSimMilliseconds">
            <source>milisekundy</source>
            <extracomment>milliseconds</extracomment>
            <translation>milisegundos</translation>
        </message>
        <message id="kSimNumber">
            <source>liczbę</source>
            <extracomment>a number</extracomment>
            <translation>un número</translation>
        </message>
        <message id="kSimNoPty">
            <source>nie można otworzyć pseudoterminala</source>
            <extracomment>cannot open a pseudo-terminal</extracomment>
            <translation>no se puede abrir un pseudoterminal</translation>
        </message>
        <message id="kSimPtyName">
            <source>nie można ustalić nazwy pseudoterminala</source>
            <extracomment>cannot name the pseudo-terminal</extracomment>
            <translation>no se puede obtener el nombre del pseudoterminal</translation>
        </message>
        <message id="kSimCannotOpen">
            <source>nie można otworzyć %s</source>
            <extracomment>cannot open %s</extracomment>
            <translation>no se puede abrir %s</translation>
        </message>
        <message id="kSimNoPipe">
            <source>nie można utworzyć potoku</source>
            <extracomment>cannot create a pipe</extracomment>
            <translation>no se puede crear una tubería</translation>
        </message>
        <message id="kSimSocketPathLong">
            <source>ścieżka gniazda sterującego jest za długa</source>
            <extracomment>the control socket path is too long</extracomment>
            <translation>la ruta del socket de control es demasiado larga</translation>
        </message>
        <message id="kSimCannotListen">
            <source>nie można nasłuchiwać na %s</source>
            <extracomment>cannot listen on %s</extracomment>
            <translation>no se puede escuchar en %s</translation>
        </message>
        <message id="kSimBadAddress">
            <source>zły adres modułu „%s” (1..255)</source>
            <extracomment>bad module address &quot;%s&quot; (1..255)</extracomment>
            <translation>dirección de módulo incorrecta &quot;%s&quot; (1..255)</translation>
        </message>
        <message id="kSimBadEventCount">
            <source>zła liczba zdarzeń „%s”</source>
            <extracomment>bad event count &quot;%s&quot;</extracomment>
            <translation>número de eventos incorrecto &quot;%s&quot;</translation>
        </message>
        <message id="kSimBadModuleOption">
            <source>zła opcja modułu „%s”</source>
            <extracomment>bad module option &quot;%s&quot;</extracomment>
            <translation>opción de módulo incorrecta &quot;%s&quot;</translation>
        </message>
    </context>
</TS>
