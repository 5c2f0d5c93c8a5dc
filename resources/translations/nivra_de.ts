<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CLRAddCommand</name>
    <message>
        <location filename="../../src/cli/CLRAddCommand.cpp" line="30"/>
        <source>Give --when or --at, not both.</source>
        <translation>Entweder --when oder --at angeben, nicht beides.</translation>
    </message>
    <message>
        <location filename="../../src/cli/CLRAddCommand.cpp" line="58"/>
        <source>Added</source>
        <translation>Hinzugefügt</translation>
    </message>
</context>
<context>
    <name>CLRAddHabitValueTransformer</name>
    <message>
        <location filename="../../src/time/CLRAddHabitValueTransformer.h" line="13"/>
        <source>Minute(s)</source>
        <translation>Minute(n)</translation>
    </message>
    <message>
        <location filename="../../src/time/CLRAddHabitValueTransformer.h" line="14"/>
        <source>Hour(s)</source>
        <translation>Stunde(n)</translation>
    </message>
    <message>
        <location filename="../../src/time/CLRAddHabitValueTransformer.h" line="15"/>
        <source>Day(s)</source>
        <translation>Tag(e)</translation>
    </message>
    <message>
        <location filename="../../src/time/CLRAddHabitValueTransformer.h" line="16"/>
        <source>Week(s)</source>
        <translation>Woche(n)</translation>
    </message>
    <message>
        <location filename="../../src/time/CLRAddHabitValueTransformer.h" line="17"/>
        <source>Month(s)</source>
        <translation>Monat(e)</translation>
    </message>
    <message>
        <location filename="../../src/time/CLRAddHabitValueTransformer.h" line="18"/>
        <source>Year(s)</source>
        <translation>Jahr(e)</translation>
    </message>
</context>
<context>
    <name>CLRAlertProgressBar</name>
    <message>
        <location filename="../../src/focus/views/CLRAlertProgressBar.cpp" line="10"/>
        <source>Break progress</source>
        <translation>Fortschritt der Pause</translation>
    </message>
</context>
<context>
    <name>CLRAppMenuController</name>
    <message>
        <location filename="../../src/app/commands/CLRAppMenuController.cpp" line="151"/>
        <source>Dashboard</source>
        <translation>Übersicht</translation>
    </message>
    <message>
        <location filename="../../src/app/commands/CLRAppMenuController.cpp" line="157"/>
        <source>Always on Top</source>
        <translation>Immer im Vordergrund</translation>
    </message>
    <message>
        <location filename="../../src/app/commands/CLRAppMenuController.cpp" line="160"/>
        <source>Preferences...</source>
        <translation>Einstellungen …</translation>
    </message>
    <message>
        <location filename="../../src/app/commands/CLRAppMenuController.cpp" line="167"/>
        <source>Export Backup...</source>
        <translation>Sicherung exportieren …</translation>
    </message>
    <message>
        <location filename="../../src/app/commands/CLRAppMenuController.cpp" line="168"/>
        <source>Restore Backup...</source>
        <translation>Sicherung wiederherstellen …</translation>
    </message>
    <message>
        <location filename="../../src/app/commands/CLRAppMenuController.cpp" line="169"/>
        <source>Quit Nivra</source>
        <translation>Nivra beenden</translation>
    </message>
    <message>
        <location filename="../../src/app/commands/CLRAppMenuController.cpp" line="189"/>
        <source>Task</source>
        <translation>Aufgabe</translation>
    </message>
    <message>
        <location filename="../../src/app/commands/CLRAppMenuController.cpp" line="192"/>
        <location filename="../../src/app/commands/CLRAppMenuController.cpp" line="192"/>
        <source>New Task</source>
        <translation>Neue Aufgabe</translation>
    </message>
    <message>
        <location filename="../../src/app/commands/CLRAppMenuController.cpp" line="195"/>
        <location filename="../../src/app/commands/CLRAppMenuController.cpp" line="195"/>
        <source>New Subtask</source>
        <translation>Neue Unteraufgabe</translation>
    </message>
    <message>
        <location filename="../../src/app/commands/CLRAppMenuController.cpp" line="197"/>
        <source>Edit Title</source>
        <translation>Titel bearbeiten</translation>
    </message>
    <message>
        <location filename="../../src/app/commands/CLRAppMenuController.cpp" line="199"/>
        <location filename="../../src/app/commands/CLRAppMenuController.cpp" line="199"/>
        <source>Complete</source>
        <translation>Abhaken</translation>
    </message>
    <message>
        <location filename="../../src/app/commands/CLRAppMenuController.cpp" line="201"/>
        <location filename="../../src/app/commands/CLRAppMenuController.cpp" line="201"/>
        <location filename="../../src/app/commands/CLRAppMenuController.cpp" line="201"/>
        <location filename="../../src/app/commands/CLRAppMenuController.cpp" line="201"/>
        <location filename="../../src/app/commands/CLRAppMenuController.cpp" line="201"/>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <location filename="../../src/app/commands/CLRAppMenuController.cpp" line="203"/>
        <location filename="../../src/app/commands/CLRAppMenuController.cpp" line="203"/>
        <source>Move to Organize</source>
        <translation>In die Listen verschieben</translation>
    </message>
    <message>
        <location filename="../../src/app/commands/CLRAppMenuController.cpp" line="205"/>
        <location filename="../../src/app/commands/CLRAppMenuController.cpp" line="205"/>
        <source>Snooze</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <location filename="../../src/app/commands/CLRAppMenuController.cpp" line="210"/>
        <source>Pick a Date...</source>
        <translation>Datum wählen …</translation>
    </message>
    <message>
        <location filename="../../src/app/commands/CLRAppMenuController.cpp" line="213"/>
        <source>Cut Task</source>
        <translation>Aufgabe ausschneiden</translation>
    </message>
    <message>
        <location filename="../../src/app/commands/CLRAppMenuController.cpp" line="214"/>
        <source>Paste Task</source>
        <translation>Aufgabe einfügen</translation>
    </message>
    <message>
        <location filename="../../src/app/commands/CLRAppMenuController.cpp" line="215"/>
        <location filename="../../src/app/commands/CLRAppMenuController.cpp" line="215"/>
        <source>Indent</source>
        <translation>Einrücken</translation>
    </message>
    <message>
        <location filename="../../src/app/commands/CLRAppMenuController.cpp" line="217"/>
        <location filename="../../src/app/commands/CLRAppMenuController.cpp" line="217"/>
        <source>Outdent</source>
        <translation>Ausrücken</translation>
    </message>
    <message>
        <location filename="../../src/app/commands/CLRAppMenuController.cpp" line="219"/>
        <location filename="../../src/app/commands/CLRAppMenuController.cpp" line="219"/>
        <source>Move Up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <location filename="../../src/app/commands/CLRAppMenuController.cpp" line="221"/>
        <location filename="../../src/app/commands/CLRAppMenuController.cpp" line="221"/>
        <source>Move Down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <location filename="../../src/app/commands/CLRAppMenuController.cpp" line="228"/>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <location filename="../../src/app/commands/CLRAppMenuController.cpp" line="229"/>
        <location filename="../../src/app/commands/CLRAppMenuController.cpp" line="229"/>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <location filename="../../src/app/commands/CLRAppMenuController.cpp" line="235"/>
        <location filename="../../src/app/commands/CLRAppMenuController.cpp" line="235"/>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <location filename="../../src/app/commands/CLRAppMenuController.cpp" line="237"/>
        <location filename="../../src/app/commands/CLRAppMenuController.cpp" line="237"/>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <location filename="../../src/app/commands/CLRAppMenuController.cpp" line="239"/>
        <location filename="../../src/app/commands/CLRAppMenuController.cpp" line="239"/>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <location filename="../../src/app/commands/CLRAppMenuController.cpp" line="246"/>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <location filename="../../src/app/commands/CLRAppMenuController.cpp" line="252"/>
        <source>Ask a Question...</source>
        <translation>Eine Frage stellen …</translation>
    </message>
    <message>
        <location filename="../../src/app/commands/CLRAppMenuController.cpp" line="253"/>
        <source>Report a Bug...</source>
        <translation>Einen Fehler melden …</translation>
    </message>
    <message>
        <location filename="../../src/app/commands/CLRAppMenuController.cpp" line="254"/>
        <source>Request a Feature...</source>
        <translation>Eine Funktion wünschen …</translation>
    </message>
    <message>
        <location filename="../../src/app/commands/CLRAppMenuController.cpp" line="260"/>
        <source>Superpowers</source>
        <translation>Superkräfte</translation>
    </message>
    <message>
        <location filename="../../src/app/commands/CLRAppMenuController.cpp" line="261"/>
        <source>Destress</source>
        <translation>Entspannen</translation>
    </message>
    <message>
        <location filename="../../src/app/commands/CLRAppMenuController.cpp" line="265"/>
        <source>30 seconds</source>
        <translation>30 Sekunden</translation>
    </message>
    <message>
        <location filename="../../src/app/commands/CLRAppMenuController.cpp" line="266"/>
        <source>1 minute</source>
        <translation>1 Minute</translation>
    </message>
    <message>
        <location filename="../../src/app/commands/CLRAppMenuController.cpp" line="267"/>
        <source>2 minutes</source>
        <translation>2 Minuten</translation>
    </message>
    <message>
        <location filename="../../src/app/commands/CLRAppMenuController.cpp" line="268"/>
        <source>5 minutes</source>
        <translation>5 Minuten</translation>
    </message>
    <message>
        <location filename="../../src/app/commands/CLRAppMenuController.cpp" line="269"/>
        <source>10 minutes</source>
        <translation>10 Minuten</translation>
    </message>
    <message>
        <location filename="../../src/app/commands/CLRAppMenuController.cpp" line="271"/>
        <source>Give Me More Time</source>
        <translation>Mehr Zeit, bitte</translation>
    </message>
    <message>
        <location filename="../../src/app/commands/CLRAppMenuController.cpp" line="276"/>
        <source>2 hours</source>
        <translation>2 Stunden</translation>
    </message>
    <message>
        <location filename="../../src/app/commands/CLRAppMenuController.cpp" line="277"/>
        <source>1 day</source>
        <translation>1 Tag</translation>
    </message>
    <message>
        <location filename="../../src/app/commands/CLRAppMenuController.cpp" line="278"/>
        <source>Until next week</source>
        <translation>Bis nächste Woche</translation>
    </message>
    <message>
        <location filename="../../src/app/commands/CLRAppMenuController.cpp" line="279"/>
        <source>1 week</source>
        <translation>1 Woche</translation>
    </message>
    <message>
        <location filename="../../src/app/commands/CLRAppMenuController.cpp" line="281"/>
        <source>Travel Back in Time</source>
        <translation>Zurück in der Zeit</translation>
    </message>
    <message>
        <location filename="../../src/app/commands/CLRAppMenuController.cpp" line="287"/>
        <source>1 week ago</source>
        <translation>Vor 1 Woche</translation>
    </message>
    <message>
        <location filename="../../src/app/commands/CLRAppMenuController.cpp" line="288"/>
        <source>2 weeks ago</source>
        <translation>Vor 2 Wochen</translation>
    </message>
    <message>
        <location filename="../../src/app/commands/CLRAppMenuController.cpp" line="289"/>
        <source>1 month ago</source>
        <translation>Vor 1 Monat</translation>
    </message>
    <message>
        <location filename="../../src/app/commands/CLRAppMenuController.cpp" line="290"/>
        <source>1 year ago</source>
        <translation>Vor 1 Jahr</translation>
    </message>
    <message>
        <location filename="../../src/app/commands/CLRAppMenuController.cpp" line="291"/>
        <source>The very beginning</source>
        <translation>Ganz zum Anfang</translation>
    </message>
    <message>
        <location filename="../../src/app/commands/CLRAppMenuController.cpp" line="348"/>
        <source>Undo %1</source>
        <translation>%1 rückgängig machen</translation>
    </message>
    <message>
        <location filename="../../src/app/commands/CLRAppMenuController.cpp" line="349"/>
        <source>Redo %1</source>
        <translation>%1 wiederholen</translation>
    </message>
</context>
<context>
    <name>CLRBackupCommands</name>
    <message>
        <location filename="../../src/app/commands/CLRBackupCommands.cpp" line="23"/>
        <source>Nivra backups (*.json);;All files (*)</source>
        <translation>Nivra-Sicherungen (*.json);;Alle Dateien (*)</translation>
    </message>
    <message>
        <location filename="../../src/app/commands/CLRBackupCommands.cpp" line="50"/>
        <source>The backup could not be written to %1: %2</source>
        <translation>Die Sicherung konnte nicht nach %1 geschrieben werden: %2</translation>
    </message>
    <message>
        <location filename="../../src/app/commands/CLRBackupCommands.cpp" line="60"/>
        <source>%1 cannot be read: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <location filename="../../src/app/commands/CLRBackupCommands.cpp" line="73"/>
        <source>%1 was not restored; your tasks are as they were.

%2</source>
        <translation>%1 wurde nicht wiederhergestellt; deine Aufgaben sind unverändert.

%2</translation>
    </message>
    <message>
        <location filename="../../src/app/commands/CLRBackupCommands.cpp" line="81"/>
        <source>The backup was restored but could not be saved yet: %1</source>
        <translation>Die Sicherung wurde wiederhergestellt, konnte aber noch nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <location filename="../../src/app/commands/CLRBackupCommands.cpp" line="82"/>
        <source>Restored %1 tasks.</source>
        <translation>%1 Aufgaben wiederhergestellt.</translation>
    </message>
    <message>
        <location filename="../../src/app/commands/CLRBackupCommands.cpp" line="90"/>
        <source>Nivra backup %1.json</source>
        <translation>Nivra backup %1.json</translation>
    </message>
    <message>
        <location filename="../../src/app/commands/CLRBackupCommands.cpp" line="91"/>
        <location filename="../../src/app/commands/CLRBackupCommands.cpp" line="95"/>
        <source>Export Backup</source>
        <translation>Sicherung exportieren</translation>
    </message>
    <message>
        <location filename="../../src/app/commands/CLRBackupCommands.cpp" line="101"/>
        <location filename="../../src/app/commands/CLRBackupCommands.cpp" line="107"/>
        <location filename="../../src/app/commands/CLRBackupCommands.cpp" line="116"/>
        <location filename="../../src/app/commands/CLRBackupCommands.cpp" line="118"/>
        <source>Restore Backup</source>
        <translation>Sicherung wiederherstellen</translation>
    </message>
    <message>
        <location filename="../../src/app/commands/CLRBackupCommands.cpp" line="108"/>
        <source>Restore the %1 tasks of the backup? They replace your tasks with the same identity; all your other tasks stay. The restore cannot be undone.</source>
        <translation>Die %1 Aufgaben der Sicherung wiederherstellen? Sie ersetzen deine Aufgaben mit derselben Kennung; alle anderen Aufgaben bleiben. Das Wiederherstellen lässt sich nicht rückgängig machen.</translation>
    </message>
</context>
<context>
    <name>CLRBadgeTypeValueTransformer</name>
    <message>
        <location filename="../../src/time/CLRBadgeTypeValueTransformer.h" line="14"/>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <location filename="../../src/time/CLRBadgeTypeValueTransformer.h" line="15"/>
        <source># of Do Now tasks</source>
        <translation>Anzahl der Aufgaben in „Jetzt erledigen“</translation>
    </message>
    <message>
        <location filename="../../src/time/CLRBadgeTypeValueTransformer.h" line="16"/>
        <source>&quot;1&quot; if any tasks in Do Now</source>
        <translation>„1“, wenn Aufgaben in „Jetzt erledigen“ sind</translation>
    </message>
    <message>
        <location filename="../../src/time/CLRBadgeTypeValueTransformer.h" line="17"/>
        <source># of remaining tasks today</source>
        <translation>Anzahl der heute noch offenen Aufgaben</translation>
    </message>
    <message>
        <location filename="../../src/time/CLRBadgeTypeValueTransformer.h" line="18"/>
        <source>&quot;1&quot; if any tasks to do today</source>
        <translation>„1“, wenn heute Aufgaben anstehen</translation>
    </message>
</context>
<context>
    <name>CLRBreathingExercise</name>
    <message>
        <location filename="../../src/focus/CLRBreathingExercise.cpp" line="20"/>
        <source>Breathe in...</source>
        <translation>Einatmen …</translation>
    </message>
    <message>
        <location filename="../../src/focus/CLRBreathingExercise.cpp" line="21"/>
        <source>Breathe out...</source>
        <translation>Ausatmen …</translation>
    </message>
    <message>
        <location filename="../../src/focus/CLRBreathingExercise.cpp" line="61"/>
        <location filename="../../src/focus/CLRBreathingExercise.cpp" line="74"/>
        <source>Starting in</source>
        <translation>Beginnt in</translation>
    </message>
    <message>
        <location filename="../../src/focus/CLRBreathingExercise.cpp" line="80"/>
        <source>Time left</source>
        <translation>Verbleibend</translation>
    </message>
</context>
<context>
    <name>CLRCalDavDiscovery</name>
    <message>
        <location filename="../../src/sync/caldav/CLRCalDavDiscovery.cpp" line="48"/>
        <source>describe it</source>
        <translation>es zu beschreiben</translation>
    </message>
    <message>
        <location filename="../../src/sync/caldav/CLRCalDavDiscovery.cpp" line="51"/>
        <source>%1 is not a CalDAV server (its answer could not be read).</source>
        <translation>%1 ist kein CalDAV-Server (seine Antwort war nicht lesbar).</translation>
    </message>
    <message>
        <location filename="../../src/sync/caldav/CLRCalDavDiscovery.cpp" line="78"/>
        <source>%1 is a calendar that cannot hold tasks.</source>
        <translation>%1 ist ein Kalender, der keine Aufgaben aufnehmen kann.</translation>
    </message>
    <message>
        <location filename="../../src/sync/caldav/CLRCalDavDiscovery.cpp" line="96"/>
        <source>No CalDAV calendars found at %1.</source>
        <translation>Unter %1 wurden keine CalDAV-Kalender gefunden.</translation>
    </message>
    <message>
        <location filename="../../src/sync/caldav/CLRCalDavDiscovery.cpp" line="139"/>
        <source>The task list “%1” is no longer on %2.</source>
        <translation>Die Aufgabenliste „%1“ ist nicht mehr auf %2.</translation>
    </message>
    <message>
        <location filename="../../src/sync/caldav/CLRCalDavDiscovery.cpp" line="151"/>
        <source>make the task list “%1”</source>
        <translation>die Aufgabenliste „%1“ anzulegen</translation>
    </message>
</context>
<context>
    <name>CLRCalDavFileSystem</name>
    <message>
        <location filename="../../src/sync/caldav/CLRCalDavFileSystem.cpp" line="78"/>
        <source>The task list is not ready yet.</source>
        <translation>Die Aufgabenliste ist noch nicht bereit.</translation>
    </message>
    <message>
        <location filename="../../src/sync/caldav/CLRCalDavFileSystem.cpp" line="86"/>
        <source>“%1” is not an item name.</source>
        <translation>„%1“ ist kein Name eines Eintrags.</translation>
    </message>
    <message>
        <location filename="../../src/sync/caldav/CLRCalDavFileSystem.cpp" line="125"/>
        <source>%1 no longer accepts the sync token; listing everything.</source>
        <translation>%1 nimmt das Sync-Token nicht mehr an; alles wird neu aufgelistet.</translation>
    </message>
    <message>
        <location filename="../../src/sync/caldav/CLRCalDavFileSystem.cpp" line="131"/>
        <source>list the changes</source>
        <translation>die Änderungen aufzulisten</translation>
    </message>
    <message>
        <location filename="../../src/sync/caldav/CLRCalDavFileSystem.cpp" line="134"/>
        <source>%1 sent a list of changes that could not be read.</source>
        <translation>%1 hat eine unlesbare Liste von Änderungen geschickt.</translation>
    </message>
    <message>
        <location filename="../../src/sync/caldav/CLRCalDavFileSystem.cpp" line="165"/>
        <source>list the items</source>
        <translation>die Einträge aufzulisten</translation>
    </message>
    <message>
        <location filename="../../src/sync/caldav/CLRCalDavFileSystem.cpp" line="167"/>
        <source>%1 sent a list of items that could not be read.</source>
        <translation>%1 hat eine unlesbare Liste von Einträgen geschickt.</translation>
    </message>
    <message>
        <location filename="../../src/sync/caldav/CLRCalDavFileSystem.cpp" line="191"/>
        <source>send the items</source>
        <translation>die Einträge zu senden</translation>
    </message>
    <message>
        <location filename="../../src/sync/caldav/CLRCalDavFileSystem.cpp" line="195"/>
        <source>%1 sent items that could not be read.</source>
        <translation>%1 hat unlesbare Einträge geschickt.</translation>
    </message>
    <message>
        <location filename="../../src/sync/caldav/CLRCalDavFileSystem.cpp" line="212"/>
        <source>write %1</source>
        <translation>%1 zu schreiben</translation>
    </message>
    <message>
        <location filename="../../src/sync/caldav/CLRCalDavFileSystem.cpp" line="223"/>
        <source>remove %1</source>
        <translation>%1 zu entfernen</translation>
    </message>
</context>
<context>
    <name>CLRCalDavSession</name>
    <message>
        <location filename="../../src/sync/caldav/CLRCalDavSession.cpp" line="48"/>
        <source>“%1” is not a server address.</source>
        <translation>„%1“ ist keine Serveradresse.</translation>
    </message>
    <message>
        <location filename="../../src/sync/caldav/CLRCalDavSession.cpp" line="59"/>
        <source>%1 is not encrypted: the password would travel in the clear. Use an https address.</source>
        <translation>%1 ist nicht verschlüsselt: Das Passwort würde im Klartext übertragen. Verwende eine https-Adresse.</translation>
    </message>
    <message>
        <location filename="../../src/sync/caldav/CLRCalDavSession.cpp" line="62"/>
        <source>%1 is not an https address.</source>
        <translation>%1 ist keine https-Adresse.</translation>
    </message>
    <message>
        <location filename="../../src/sync/caldav/CLRCalDavSession.cpp" line="107"/>
        <source>The secure connection to %1 failed: %2</source>
        <translation>Die sichere Verbindung zu %1 ist fehlgeschlagen: %2</translation>
    </message>
    <message>
        <location filename="../../src/sync/caldav/CLRCalDavSession.cpp" line="109"/>
        <source>%1 did not answer in time.</source>
        <translation>%1 hat nicht rechtzeitig geantwortet.</translation>
    </message>
    <message>
        <location filename="../../src/sync/caldav/CLRCalDavSession.cpp" line="110"/>
        <source>Cannot reach %1: %2</source>
        <translation>%1 ist nicht erreichbar: %2</translation>
    </message>
    <message>
        <location filename="../../src/sync/caldav/CLRCalDavSession.cpp" line="116"/>
        <source>%1 moved to %2; enter that address instead.</source>
        <translation>%1 ist nach %2 umgezogen; gib stattdessen diese Adresse ein.</translation>
    </message>
    <message>
        <location filename="../../src/sync/caldav/CLRCalDavSession.cpp" line="128"/>
        <source>%1 did not accept the user name or password.</source>
        <translation>%1 hat Benutzername oder Passwort nicht akzeptiert.</translation>
    </message>
    <message>
        <location filename="../../src/sync/caldav/CLRCalDavSession.cpp" line="131"/>
        <source>%1 does not let this user %2.</source>
        <translation>%1 erlaubt diesem Benutzer nicht, %2.</translation>
    </message>
    <message>
        <location filename="../../src/sync/caldav/CLRCalDavSession.cpp" line="133"/>
        <source>The task list %1 is gone.</source>
        <translation>Die Aufgabenliste %1 ist verschwunden.</translation>
    </message>
    <message>
        <location filename="../../src/sync/caldav/CLRCalDavSession.cpp" line="136"/>
        <source>%1 was changed by another device; cannot %2.</source>
        <translation>%1 wurde von einem anderen Gerät geändert; es ist nicht möglich, %2.</translation>
    </message>
    <message>
        <location filename="../../src/sync/caldav/CLRCalDavSession.cpp" line="137"/>
        <source>%1 answered %2 when asked to %3.</source>
        <translation>%1 antwortete mit %2 auf die Bitte, %3.</translation>
    </message>
</context>
<context>
    <name>CLRCliArguments</name>
    <message>
        <location filename="../../src/cli/CLRCliArguments.cpp" line="20"/>
        <source>Missing argument.</source>
        <translation>Ein Argument fehlt.</translation>
    </message>
    <message>
        <location filename="../../src/cli/CLRCliArguments.cpp" line="22"/>
        <source>Unexpected argument: %1</source>
        <translation>Unerwartetes Argument: %1</translation>
    </message>
</context>
<context>
    <name>CLRCliDates</name>
    <message>
        <location filename="../../src/cli/CLRCliDates.cpp" line="49"/>
        <source>Unknown snooze word &quot;%1&quot;; one of: %2</source>
        <translation>Unbekanntes Wort „%1“ zum Verschieben; möglich sind: %2</translation>
    </message>
    <message>
        <location filename="../../src/cli/CLRCliDates.cpp" line="68"/>
        <source>Bad date &quot;%1&quot;; expected ISO 8601 such as 2026-03-10T18:00</source>
        <translation>Ungültiges Datum „%1“; erwartet wird ISO 8601, etwa 2026-03-10T18:00</translation>
    </message>
    <message>
        <location filename="../../src/cli/CLRCliDates.cpp" line="72"/>
        <source>The date &quot;%1&quot; lies outside %2.</source>
        <translation>Das Datum „%1“ liegt außerhalb von %2.</translation>
    </message>
</context>
<context>
    <name>CLRCliSession</name>
    <message>
        <location filename="../../src/cli/CLRCliSession.cpp" line="28"/>
        <source>%1 is a folder, not a store file.</source>
        <translation>%1 ist ein Ordner, keine Datenbankdatei.</translation>
    </message>
    <message>
        <location filename="../../src/cli/CLRCliSession.cpp" line="31"/>
        <source>No store at %1.</source>
        <translation>Keine Datenbank unter %1.</translation>
    </message>
    <message>
        <location filename="../../src/cli/CLRCliSession.cpp" line="37"/>
        <source>Cannot open the store %1: %2</source>
        <translation>Die Datenbank %1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <location filename="../../src/cli/CLRCliSession.cpp" line="50"/>
        <source>No task with id &quot;%1&quot;.</source>
        <translation>Keine Aufgabe mit der ID „%1“.</translation>
    </message>
    <message>
        <location filename="../../src/cli/CLRCliSession.cpp" line="52"/>
        <source>The id &quot;%1&quot; names more than one task; give more of it.</source>
        <translation>Die ID „%1“ passt auf mehrere Aufgaben; gib mehr Zeichen an.</translation>
    </message>
    <message>
        <location filename="../../src/cli/CLRCliSession.cpp" line="67"/>
        <source>Could not save to %1: %2 Nothing was changed.</source>
        <translation>Speichern in %1 fehlgeschlagen: %2 Es wurde nichts geändert.</translation>
    </message>
    <message>
        <location filename="../../src/cli/CLRCliSession.cpp" line="77"/>
        <source>The store %1 failed its check: %2</source>
        <translation>Die Datenbank %1 hat die Prüfung nicht bestanden: %2</translation>
    </message>
    <message>
        <location filename="../../src/cli/CLRCliSession.cpp" line="85"/>
        <source>The store %1 is damaged; it was left as it is and nothing was printed.</source>
        <translation>Die Datenbank %1 ist beschädigt; sie wurde nicht verändert und nichts wurde ausgegeben.</translation>
    </message>
    <message>
        <location filename="../../src/cli/CLRCliSession.cpp" line="90"/>
        <location filename="../../src/cli/CLRCliSession.cpp" line="92"/>
        <source>Could not write the output: %1</source>
        <translation>Die Ausgabe konnte nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <location filename="../../src/cli/CLRCliSession.cpp" line="95"/>
        <source>%1 cannot be written; it was only read, and nothing was changed.</source>
        <translation>%1 kann nicht beschrieben werden; die Datei wurde nur gelesen, und nichts wurde geändert.</translation>
    </message>
</context>
<context>
    <name>CLRColorsController</name>
    <message>
        <location filename="../../src/appearance/CLRColorTheme.cpp" line="11"/>
        <source>Undefined!</source>
        <translation>Nicht festgelegt!</translation>
    </message>
    <message>
        <location filename="../../src/appearance/CLRColorTheme.cpp" line="34"/>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <location filename="../../src/appearance/CLRColorTheme.cpp" line="37"/>
        <source>Reversed Gradients</source>
        <translation>Umgekehrte Verläufe</translation>
    </message>
    <message>
        <location filename="../../src/appearance/CLRColorTheme.cpp" line="41"/>
        <source>Fellow Friend</source>
        <translation>Guter Freund</translation>
    </message>
    <message>
        <location filename="../../src/appearance/CLRColorTheme.cpp" line="45"/>
        <source>Legacy</source>
        <translation>Klassisch</translation>
    </message>
    <message>
        <location filename="../../src/appearance/CLRColorTheme.cpp" line="48"/>
        <source>Night bird (Dark Blue Monocolor)</source>
        <translation>Nachteule (Dunkelblau, einfarbig)</translation>
    </message>
    <message>
        <location filename="../../src/appearance/CLRColorTheme.cpp" line="50"/>
        <source>Tech guru (Blue Monocolor)</source>
        <translation>Technikguru (Blau, einfarbig)</translation>
    </message>
    <message>
        <location filename="../../src/appearance/CLRColorTheme.cpp" line="52"/>
        <source>Moan the Lawn (Apple Green Monocolor)</source>
        <translation>Rasen mähen (Apfelgrün, einfarbig)</translation>
    </message>
    <message>
        <location filename="../../src/appearance/CLRColorTheme.cpp" line="54"/>
        <source>Moulin Rouge (Pink Monocolor)</source>
        <translation>Moulin Rouge (Pink, einfarbig)</translation>
    </message>
    <message>
        <location filename="../../src/appearance/CLRColorTheme.cpp" line="56"/>
        <source>Playful violets (Violet Monocolor)</source>
        <translation>Verspielte Veilchen (Violett, einfarbig)</translation>
    </message>
    <message>
        <location filename="../../src/appearance/CLRColorTheme.cpp" line="58"/>
        <source>Path of the pilgrims (White + Red Monocolor)</source>
        <translation>Pilgerpfad (Weiß + Rot, einfarbig)</translation>
    </message>
    <message>
        <location filename="../../src/appearance/CLRColorTheme.cpp" line="60"/>
        <source>Black on white (White + Black Monocolor)</source>
        <translation>Schwarz auf Weiß (Weiß + Schwarz, einfarbig)</translation>
    </message>
    <message>
        <location filename="../../src/appearance/CLRColorTheme.cpp" line="62"/>
        <source>Pink lady (Pink/violet Monocolor)</source>
        <translation>Pink Lady (Pink/Violett, einfarbig)</translation>
    </message>
    <message>
        <location filename="../../src/appearance/CLRColorTheme.cpp" line="64"/>
        <source>Fire will clear me (Orange Monocolor)</source>
        <translation>Feuer und Flamme (Orange, einfarbig)</translation>
    </message>
    <message>
        <location filename="../../src/appearance/CLRColorTheme.cpp" line="66"/>
        <source>Scorched fire (Darker orange Monocolor)</source>
        <translation>Glut (Dunkelorange, einfarbig)</translation>
    </message>
    <message>
        <location filename="../../src/appearance/CLRColorTheme.cpp" line="68"/>
        <source>Dark blu (Monocolor)</source>
        <translation>Dunkelblau (einfarbig)</translation>
    </message>
    <message>
        <location filename="../../src/appearance/CLRColorTheme.cpp" line="70"/>
        <source>Light blu (Monocolor)</source>
        <translation>Hellblau (einfarbig)</translation>
    </message>
    <message>
        <location filename="../../src/appearance/CLRColorTheme.cpp" line="72"/>
        <source>Bloody (Red Monocolor)</source>
        <translation>Blutrot (Rot, einfarbig)</translation>
    </message>
    <message>
        <location filename="../../src/appearance/CLRColorTheme.cpp" line="74"/>
        <source>Temple (Yellow Monocolor)</source>
        <translation>Tempel (Gelb, einfarbig)</translation>
    </message>
    <message>
        <location filename="../../src/appearance/CLRColorTheme.cpp" line="76"/>
        <source>Greenie (Monocolor)</source>
        <translation>Grünling (einfarbig)</translation>
    </message>
    <message>
        <location filename="../../src/appearance/CLRColorTheme.cpp" line="78"/>
        <source>Clouds in the sky (Black Monocolor)</source>
        <translation>Wolken am Himmel (Schwarz, einfarbig)</translation>
    </message>
    <message>
        <location filename="../../src/appearance/CLRColorTheme.cpp" line="80"/>
        <source>Light brown (Monocolor)</source>
        <translation>Hellbraun (einfarbig)</translation>
    </message>
    <message>
        <location filename="../../src/appearance/CLRColorTheme.cpp" line="82"/>
        <source>Brownie (Monocolor)</source>
        <translation>Brownie (einfarbig)</translation>
    </message>
    <message>
        <location filename="../../src/appearance/CLRColorTheme.cpp" line="84"/>
        <source>Delicious Tuna (Monocolor)</source>
        <translation>Leckerer Thunfisch (einfarbig)</translation>
    </message>
    <message>
        <location filename="../../src/appearance/CLRColorTheme.cpp" line="86"/>
        <source>Aquamarine (Black Monocolor)</source>
        <translation>Aquamarin (Schwarz, einfarbig)</translation>
    </message>
    <message>
        <location filename="../../src/appearance/CLRColorTheme.cpp" line="88"/>
        <source>King of the night (Black Monocolor)</source>
        <translation>König der Nacht (Schwarz, einfarbig)</translation>
    </message>
</context>
<context>
    <name>CLRCommandLine</name>
    <message>
        <location filename="../../src/cli/CLRCommandLine.cpp" line="96"/>
        <source>--store needs a path.</source>
        <translation>--store braucht einen Pfad.</translation>
    </message>
    <message>
        <location filename="../../src/cli/CLRCommandLine.cpp" line="119"/>
        <source>Usage: nivra [--store PATH] COMMAND [ARGUMENTS]
Without a command, nivra starts the desktop app.

Commands:
</source>
        <translation>Aufruf: nivra [--store PFAD] BEFEHL [ARGUMENTE]
Ohne Befehl startet nivra die Desktop-App.

Befehle:
</translation>
    </message>
    <message>
        <location filename="../../src/cli/CLRCommandLine.cpp" line="127"/>
        <source>The desktop app:
  nivra                open the window (a running Nivra comes forward)
  nivra --background   start in the tray without a window
  nivra --new-task     open the window with a new task to type

Options:
  -h, --help           show this help; after a command, its usage
  --version            show the version, as nivra version does

</source>
        <translation>Die Desktop-App:
  nivra                das Fenster öffnen (ein laufendes Nivra kommt nach vorn)
  nivra --background   im Systembereich starten, ohne Fenster
  nivra --new-task     das Fenster mit einer neuen Aufgabe zum Tippen öffnen

Optionen:
  -h, --help           diese Hilfe zeigen; nach einem Befehl dessen Aufruf
  --version            die Version zeigen, wie nivra version

</translation>
    </message>
    <message>
        <location filename="../../src/cli/CLRCommandLine.cpp" line="135"/>
        <source>ID is a task&apos;s short id as listed (a longer prefix of its identifier works too).
SNOOZE is one of: now soon hour later afternoon evening tomorrow weekend next-week next-month someday
--store PATH works on another store file instead of the app&apos;s.
Exit codes: 0 done, 2 refused (the message is on stderr; nothing was changed).
</source>
        <translation>ID ist die kurze ID einer Aufgabe wie gelistet (ein längerer Anfang ihrer Kennung geht auch).
SNOOZE ist eines von: now soon hour later afternoon evening tomorrow weekend next-week next-month someday
--store PFAD arbeitet mit einer anderen Datenbankdatei statt der der App.
Rückgabewerte: 0 erledigt, 2 abgelehnt (die Meldung steht auf stderr; nichts wurde geändert).
</translation>
    </message>
    <message>
        <location filename="../../src/cli/CLRCommandLine.cpp" line="181"/>
        <source>Unknown command &quot;%1&quot;; see nivra --help.</source>
        <translation>Unbekannter Befehl „%1“; siehe nivra --help.</translation>
    </message>
</context>
<context>
    <name>CLRCompletionSoundValueTransformer</name>
    <message>
        <location filename="../../src/time/CLRCompletionSoundValueTransformer.h" line="14"/>
        <source>Sound</source>
        <translation>Klang</translation>
    </message>
    <message>
        <location filename="../../src/time/CLRCompletionSoundValueTransformer.h" line="15"/>
        <source>Community Voices</source>
        <translation>Stimmen der Community</translation>
    </message>
    <message>
        <location filename="../../src/time/CLRCompletionSoundValueTransformer.h" line="16"/>
        <source>Community Voices and Sound</source>
        <translation>Stimmen der Community und Klang</translation>
    </message>
    <message>
        <location filename="../../src/time/CLRCompletionSoundValueTransformer.h" line="17"/>
        <source>Siri</source>
        <translation>Siri</translation>
    </message>
    <message>
        <location filename="../../src/time/CLRCompletionSoundValueTransformer.h" line="18"/>
        <source>Siri and Sound</source>
        <translation>Siri und Klang</translation>
    </message>
</context>
<context>
    <name>CLRCoreDataController</name>
    <message>
        <location filename="../../src/model/CLRCoreDataController.cpp" line="114"/>
        <source>Expected a folder to store application data, found a file (%1).</source>
        <translation>Statt eines Ordners für die Daten der App wurde eine Datei gefunden (%1).</translation>
    </message>
    <message>
        <location filename="../../src/model/CLRCoreDataController.cpp" line="323"/>
        <source>There was an error creating or loading the application&apos;s saved data.</source>
        <translation>Beim Anlegen oder Laden der gespeicherten Daten ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <location filename="../../src/model/CLRCoreDataController.cpp" line="453"/>
        <source>%1 is damaged. Nivra has left it as it is and saves nothing more to it.</source>
        <translation>%1 ist beschädigt. Nivra hat die Datei unverändert gelassen und speichert nichts mehr darin.</translation>
    </message>
    <message>
        <location filename="../../src/model/CLRCoreDataController.cpp" line="508"/>
        <location filename="../../src/model/CLRCoreDataController.cpp" line="525"/>
        <source>Could not rename %1 to %2.</source>
        <translation>%1 konnte nicht in %2 umbenannt werden.</translation>
    </message>
</context>
<context>
    <name>CLRCoreViewController</name>
    <message>
        <location filename="../../src/app/window/CLRCoreViewController.cpp" line="54"/>
        <source>Reminders</source>
        <translation>Erinnerungen</translation>
    </message>
    <message>
        <location filename="../../src/app/window/CLRCoreViewController.cpp" line="56"/>
        <source>Completed</source>
        <translation>Erledigt</translation>
    </message>
    <message>
        <location filename="../../src/app/window/CLRCoreViewController.cpp" line="58"/>
        <location filename="../../src/app/window/CLRCoreViewController.cpp" line="131"/>
        <source>Lists</source>
        <translation>Listen</translation>
    </message>
    <message>
        <location filename="../../src/app/window/CLRCoreViewController.cpp" line="67"/>
        <source>Scheduled tasks, under when they are due (Alt+2). A second click opens the focus timer.</source>
        <translation>Geplante Aufgaben, nach Fälligkeit geordnet (Alt+2). Ein zweiter Klick öffnet den Fokus-Timer.</translation>
    </message>
    <message>
        <location filename="../../src/app/window/CLRCoreViewController.cpp" line="69"/>
        <source>Completed tasks, by day (Alt+3). A second click opens the tasks done each day.</source>
        <translation>Erledigte Aufgaben, nach Tagen (Alt+3). Ein zweiter Klick zeigt die Aufgaben pro Tag.</translation>
    </message>
    <message>
        <location filename="../../src/app/window/CLRCoreViewController.cpp" line="71"/>
        <source>Tasks without a date (Alt+1). A second click opens your goal.</source>
        <translation>Aufgaben ohne Datum (Alt+1). Ein zweiter Klick öffnet dein Ziel.</translation>
    </message>
    <message>
        <location filename="../../src/app/window/CLRCoreViewController.cpp" line="87"/>
        <source>The list shown, or what Nivra is doing</source>
        <translation>Die angezeigte Liste oder was Nivra gerade tut</translation>
    </message>
    <message>
        <location filename="../../src/app/window/CLRCoreViewController.cpp" line="108"/>
        <source>Focus period</source>
        <translation>Fokuszeit</translation>
    </message>
    <message>
        <location filename="../../src/app/window/CLRCoreViewController.cpp" line="109"/>
        <source>How much of the focus or relax period is left</source>
        <translation>Wie viel von der Fokus- oder Pausenzeit übrig ist</translation>
    </message>
    <message>
        <location filename="../../src/app/window/CLRCoreViewController.cpp" line="110"/>
        <source>Sync progress</source>
        <translation>Sync-Fortschritt</translation>
    </message>
    <message>
        <location filename="../../src/app/window/CLRCoreViewController.cpp" line="111"/>
        <source>How far the running sync has come</source>
        <translation>Wie weit der laufende Abgleich ist</translation>
    </message>
    <message>
        <location filename="../../src/app/window/CLRCoreViewController.cpp" line="130"/>
        <source>Welcome to Nivra!</source>
        <translation>Willkommen bei Nivra!</translation>
    </message>
    <message>
        <location filename="../../src/app/window/CLRCoreViewController.cpp" line="332"/>
        <source>Syncing...</source>
        <translation>Synchronisiere …</translation>
    </message>
    <message>
        <location filename="../../src/app/window/CLRCoreViewController.cpp" line="349"/>
        <location filename="../../src/app/window/CLRFocusCountdown.cpp" line="31"/>
        <source>Focusing</source>
        <translation>Fokus</translation>
    </message>
    <message>
        <location filename="../../src/app/window/CLRFocusCountdown.cpp" line="23"/>
        <source>seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <location filename="../../src/app/window/CLRFocusCountdown.cpp" line="26"/>
        <source>minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <location filename="../../src/app/window/CLRFocusCountdown.cpp" line="28"/>
        <source>Focusing on</source>
        <translation>Fokus auf</translation>
    </message>
    <message>
        <location filename="../../src/app/window/CLRFocusCountdown.cpp" line="28"/>
        <location filename="../../src/app/window/CLRFocusCountdown.cpp" line="31"/>
        <source>Relaxing</source>
        <translation>Pause</translation>
    </message>
    <message>
        <location filename="../../src/app/window/CLRFocusCountdown.cpp" line="36"/>
        <source>left</source>
        <translation>übrig</translation>
    </message>
</context>
<context>
    <name>CLRDateAndHabitEditor</name>
    <message>
        <location filename="../../src/time/CLRDateAndHabitEditor.cpp" line="74"/>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location filename="../../src/time/CLRDateAndHabitEditor.cpp" line="74"/>
        <source>Pick a date for</source>
        <translation>Datum wählen für</translation>
    </message>
    <message>
        <location filename="../../src/time/CLRDateAndHabitEditor.cpp" line="106"/>
        <source>Every</source>
        <translation>Alle</translation>
    </message>
    <message>
        <location filename="../../src/time/CLRDateAndHabitEditor.cpp" line="106"/>
        <location filename="../../src/time/CLRDateAndHabitEditor.cpp" line="118"/>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <location filename="../../src/time/CLRDateAndHabitEditor.cpp" line="114"/>
        <source>Once</source>
        <translation>Einmal</translation>
    </message>
    <message>
        <location filename="../../src/time/CLRDateAndHabitEditor.cpp" line="116"/>
        <source>Twice</source>
        <translation>Zweimal</translation>
    </message>
    <message>
        <location filename="../../src/time/CLRDateAndHabitEditor.cpp" line="118"/>
        <source>times</source>
        <translation>Mal</translation>
    </message>
    <message>
        <location filename="../../src/time/CLRDateAndHabitEditor.cpp" line="196"/>
        <source>Set Date</source>
        <translation>Datum festlegen</translation>
    </message>
</context>
<context>
    <name>CLRDateAndHabitViewController</name>
    <message>
        <location filename="../../src/time/views/CLRDateAndHabitViewController.cpp" line="70"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location filename="../../src/time/views/CLRDateAndHabitViewController.cpp" line="72"/>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <location filename="../../src/time/views/CLRDateAndHabitViewController.cpp" line="101"/>
        <source>Choose</source>
        <translation>Wählen</translation>
    </message>
    <message>
        <location filename="../../src/time/views/CLRDateAndHabitViewController.cpp" line="117"/>
        <source>Picks the date from the snooze choices</source>
        <translation>Wählt das Datum aus den Zurückstell-Vorschlägen</translation>
    </message>
    <message>
        <location filename="../../src/time/views/CLRDateAndHabitViewController.cpp" line="124"/>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <location filename="../../src/time/views/CLRDateAndHabitViewController.cpp" line="125"/>
        <source>When the task comes up in Do</source>
        <translation>Wann die Aufgabe in den Erinnerungen erscheint</translation>
    </message>
    <message>
        <location filename="../../src/time/views/CLRDateAndHabitViewController.cpp" line="147"/>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <location filename="../../src/time/views/CLRDateAndHabitViewController.cpp" line="159"/>
        <source>Moves the date on by the amount beside it</source>
        <translation>Verschiebt das Datum um die Menge daneben</translation>
    </message>
    <message>
        <location filename="../../src/time/views/CLRDateAndHabitViewController.cpp" line="160"/>
        <source>Amount to add</source>
        <translation>Menge zum Hinzufügen</translation>
    </message>
    <message>
        <location filename="../../src/time/views/CLRDateAndHabitViewController.cpp" line="161"/>
        <source>Unit to add</source>
        <translation>Einheit zum Hinzufügen</translation>
    </message>
    <message>
        <location filename="../../src/time/views/CLRDateAndHabitViewController.cpp" line="174"/>
        <source>Habit</source>
        <translation>Gewohnheit</translation>
    </message>
    <message>
        <location filename="../../src/time/views/CLRDateAndHabitViewController.cpp" line="191"/>
        <source>Times per period</source>
        <translation>Mal pro Zeitraum</translation>
    </message>
    <message>
        <location filename="../../src/time/views/CLRDateAndHabitViewController.cpp" line="192"/>
        <source>How many times the habit comes in each period</source>
        <translation>Wie oft die Gewohnheit in jedem Zeitraum kommt</translation>
    </message>
    <message>
        <location filename="../../src/time/views/CLRDateAndHabitViewController.cpp" line="193"/>
        <source>Period length</source>
        <translation>Länge des Zeitraums</translation>
    </message>
    <message>
        <location filename="../../src/time/views/CLRDateAndHabitViewController.cpp" line="194"/>
        <source>How many units one period lasts</source>
        <translation>Wie viele Einheiten ein Zeitraum dauert</translation>
    </message>
    <message>
        <location filename="../../src/time/views/CLRDateAndHabitViewController.cpp" line="195"/>
        <source>Period unit</source>
        <translation>Einheit des Zeitraums</translation>
    </message>
    <message>
        <location filename="../../src/time/views/CLRDateAndHabitViewController.cpp" line="220"/>
        <source>The habit may fall on this day</source>
        <translation>Die Gewohnheit darf auf diesen Tag fallen</translation>
    </message>
</context>
<context>
    <name>CLRDestressFullScreenWindowController</name>
    <message>
        <location filename="../../src/focus/views/CLRDestressFullScreenWindowController.cpp" line="11"/>
        <source>Destress</source>
        <translation>Entspannen</translation>
    </message>
</context>
<context>
    <name>CLREnsemblesController</name>
    <message>
        <location filename="../../src/sync/CLREnsemblesController.cpp" line="210"/>
        <location filename="../../src/sync/CLREnsemblesController.cpp" line="355"/>
        <source>Choose a server or a folder to sync with.</source>
        <translation>Wähle einen Server oder einen Ordner zum Synchronisieren.</translation>
    </message>
    <message numerus="yes">
        <location filename="../../src/sync/CLREnsemblesController.cpp" line="213"/>
        <source>Connected: %n items there.</source>
        <translation>
            <numerusform>Verbunden: %n Eintrag vorhanden.</numerusform>
            <numerusform>Verbunden: %n Einträge vorhanden.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../src/sync/CLREnsemblesController.cpp" line="222"/>
        <source>Task lists come from the sync server: set one in the Sync preferences.</source>
        <translation>Aufgabenlisten kommen vom Sync-Server: Lege ihn in den Sync-Einstellungen fest.</translation>
    </message>
    <message>
        <location filename="../../src/sync/CLREnsemblesController.cpp" line="294"/>
        <source>Sync is off.</source>
        <translation>Sync ist aus.</translation>
    </message>
    <message>
        <location filename="../../src/sync/CLREnsemblesController.cpp" line="296"/>
        <source>Syncing for the first time...</source>
        <translation>Erste Synchronisation …</translation>
    </message>
    <message>
        <location filename="../../src/sync/CLREnsemblesController.cpp" line="298"/>
        <source>Syncing...</source>
        <translation>Synchronisiere …</translation>
    </message>
    <message>
        <location filename="../../src/sync/CLREnsemblesController.cpp" line="300"/>
        <source>Turning sync off...</source>
        <translation>Sync wird ausgeschaltet …</translation>
    </message>
    <message>
        <location filename="../../src/sync/CLREnsemblesController.cpp" line="305"/>
        <source>Last sync failed: %1</source>
        <translation>Letzte Synchronisation fehlgeschlagen: %1</translation>
    </message>
    <message>
        <location filename="../../src/sync/CLREnsemblesController.cpp" line="308"/>
        <source>Last synced %1.</source>
        <translation>Zuletzt synchronisiert: %1.</translation>
    </message>
    <message>
        <location filename="../../src/sync/CLREnsemblesController.cpp" line="309"/>
        <source>Not synced yet.</source>
        <translation>Noch nicht synchronisiert.</translation>
    </message>
    <message>
        <location filename="../../src/sync/CLREnsemblesController.cpp" line="414"/>
        <source>the sync step stopped</source>
        <translation>der Sync-Schritt brach ab</translation>
    </message>
</context>
<context>
    <name>CLREveryHabitValueTransformer</name>
    <message>
        <location filename="../../src/time/CLREveryHabitValueTransformer.h" line="14"/>
        <source>Day(s)</source>
        <translation>Tag(e)</translation>
    </message>
    <message>
        <location filename="../../src/time/CLREveryHabitValueTransformer.h" line="15"/>
        <source>Week(s)</source>
        <translation>Woche(n)</translation>
    </message>
    <message>
        <location filename="../../src/time/CLREveryHabitValueTransformer.h" line="16"/>
        <source>Month(s)</source>
        <translation>Monat(e)</translation>
    </message>
    <message>
        <location filename="../../src/time/CLREveryHabitValueTransformer.h" line="17"/>
        <source>Year(s)</source>
        <translation>Jahr(e)</translation>
    </message>
</context>
<context>
    <name>CLRFeedbackDialog</name>
    <message>
        <location filename="../../src/preferences/CLRFeedbackDialog.cpp" line="27"/>
        <source>To: %1
Subject: %2

%3</source>
        <translation>An: %1
Betreff: %2

%3</translation>
    </message>
    <message>
        <location filename="../../src/preferences/CLRFeedbackDialog.cpp" line="31"/>
        <source>No mail program opened the message. Copy it into any mail program and send it to %1.</source>
        <translation>Kein E-Mail-Programm hat die Nachricht geöffnet. Kopiere sie in ein beliebiges E-Mail-Programm und sende sie an %1.</translation>
    </message>
    <message>
        <location filename="../../src/preferences/CLRFeedbackDialog.cpp" line="38"/>
        <source>Message</source>
        <translation>Nachricht</translation>
    </message>
    <message>
        <location filename="../../src/preferences/CLRFeedbackDialog.cpp" line="40"/>
        <source>To:</source>
        <translation>An:</translation>
    </message>
    <message>
        <location filename="../../src/preferences/CLRFeedbackDialog.cpp" line="41"/>
        <source>Subject:</source>
        <translation>Betreff:</translation>
    </message>
    <message>
        <location filename="../../src/preferences/CLRFeedbackDialog.cpp" line="42"/>
        <source>Message:</source>
        <translation>Nachricht:</translation>
    </message>
    <message>
        <location filename="../../src/preferences/CLRFeedbackDialog.cpp" line="45"/>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
</context>
<context>
    <name>CLRFeedbackMail</name>
    <message>
        <location filename="../../src/preferences/CLRFeedbackMail.cpp" line="41"/>
        <source>Nivra version: %1</source>
        <translation>Nivra version: %1</translation>
    </message>
    <message>
        <location filename="../../src/preferences/CLRFeedbackMail.cpp" line="30"/>
        <source>Nivra bug report</source>
        <translation>Nivra bug report</translation>
    </message>
    <message>
        <location filename="../../src/preferences/CLRFeedbackMail.cpp" line="32"/>
        <source>Nivra feature request</source>
        <translation>Nivra feature request</translation>
    </message>
    <message>
        <location filename="../../src/preferences/CLRFeedbackMail.cpp" line="36"/>
        <source>Nivra for MAC support</source>
        <translation>Nivra for MAC support</translation>
    </message>
</context>
<context>
    <name>CLRFileError</name>
    <message>
        <location filename="../../src/model/CLRFileError.cpp" line="14"/>
        <source>the disk is full.</source>
        <translation>der Datenträger ist voll.</translation>
    </message>
    <message>
        <location filename="../../src/model/CLRFileError.cpp" line="16"/>
        <source>the disk quota is used up.</source>
        <translation>das Speicherkontingent ist aufgebraucht.</translation>
    </message>
    <message>
        <location filename="../../src/model/CLRFileError.cpp" line="18"/>
        <source>the file or its folder is read-only.</source>
        <translation>die Datei oder ihr Ordner ist schreibgeschützt.</translation>
    </message>
    <message>
        <location filename="../../src/model/CLRFileError.cpp" line="21"/>
        <source>permission denied.</source>
        <translation>keine Berechtigung.</translation>
    </message>
    <message>
        <location filename="../../src/model/CLRFileError.cpp" line="23"/>
        <source>it is a symbolic link, which Nivra does not follow.</source>
        <translation>sie ist ein symbolischer Link, dem Nivra nicht folgt.</translation>
    </message>
    <message>
        <location filename="../../src/model/CLRFileError.cpp" line="26"/>
        <source>the file would be too large.</source>
        <translation>die Datei würde zu groß werden.</translation>
    </message>
    <message>
        <location filename="../../src/model/CLRFileError.cpp" line="28"/>
        <source>there is no such file or folder.</source>
        <translation>diese Datei oder dieser Ordner existiert nicht.</translation>
    </message>
    <message>
        <location filename="../../src/model/CLRFileError.cpp" line="30"/>
        <source>it is not a folder.</source>
        <translation>es ist kein Ordner.</translation>
    </message>
</context>
<context>
    <name>CLRFocusAlert</name>
    <message>
        <location filename="../../src/focus/CLRFocusAlert.cpp" line="22"/>
        <source>Enjoy your break!</source>
        <translation>Genieß deine Pause!</translation>
    </message>
    <message>
        <location filename="../../src/focus/CLRFocusAlert.cpp" line="24"/>
        <source>Time to focus again!</source>
        <translation>Zeit, dich wieder zu konzentrieren!</translation>
    </message>
    <message>
        <location filename="../../src/focus/CLRFocusAlert.cpp" line="39"/>
        <source>Focus now</source>
        <translation>Jetzt fokussieren</translation>
    </message>
    <message>
        <location filename="../../src/focus/CLRFocusAlert.cpp" line="39"/>
        <source>Restart relax</source>
        <translation>Pause neu starten</translation>
    </message>
    <message>
        <location filename="../../src/focus/CLRFocusAlert.cpp" line="55"/>
        <source>seconds ago</source>
        <translation>Sekunden her</translation>
    </message>
    <message>
        <location filename="../../src/focus/CLRFocusAlert.cpp" line="68"/>
        <source>seconds left</source>
        <translation>Sekunden übrig</translation>
    </message>
    <message>
        <location filename="../../src/focus/CLRFocusAlert.cpp" line="71"/>
        <source>left</source>
        <translation>übrig</translation>
    </message>
</context>
<context>
    <name>CLRFocusRelaxNotificationsController</name>
    <message>
        <location filename="../../src/notifications/CLRFocusRelaxNotificationsController.cpp" line="64"/>
        <source>FOCUS DONE!</source>
        <translation>FOKUS GESCHAFFT!</translation>
    </message>
    <message>
        <location filename="../../src/notifications/CLRFocusRelaxNotificationsController.cpp" line="65"/>
        <source>RELAX DONE!</source>
        <translation>PAUSE VORBEI!</translation>
    </message>
</context>
<context>
    <name>CLRFocusTimerFullScreenWindowController</name>
    <message>
        <location filename="../../src/focus/views/CLRFocusTimerFullScreenWindowController.cpp" line="10"/>
        <source>Focus</source>
        <translation>Fokus</translation>
    </message>
</context>
<context>
    <name>CLRFocusTimerViewController</name>
    <message>
        <location filename="../../src/focus/views/CLRFocusTimerViewController.cpp" line="45"/>
        <source>Snooze</source>
        <translation>Später</translation>
    </message>
    <message>
        <location filename="../../src/focus/views/CLRFocusTimerViewController.cpp" line="46"/>
        <source>Hide</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <location filename="../../src/focus/views/CLRFocusTimerViewController.cpp" line="51"/>
        <source>1 minute</source>
        <translation>1 Minute</translation>
    </message>
    <message>
        <location filename="../../src/focus/views/CLRFocusTimerViewController.cpp" line="51"/>
        <source>5 minutes</source>
        <translation>5 Minuten</translation>
    </message>
    <message>
        <location filename="../../src/focus/views/CLRFocusTimerViewController.cpp" line="51"/>
        <source>15 minutes</source>
        <translation>15 Minuten</translation>
    </message>
</context>
<context>
    <name>CLRHabitCommand</name>
    <message>
        <location filename="../../src/cli/CLRHabitCommand.cpp" line="20"/>
        <source>--%1 takes a whole number from %2 to %3.</source>
        <translation>--%1 erwartet eine ganze Zahl von %2 bis %3.</translation>
    </message>
    <message>
        <location filename="../../src/cli/CLRHabitCommand.cpp" line="33"/>
        <source>Unknown unit &quot;%1&quot;; one of: day week month year</source>
        <translation>Unbekannte Einheit „%1“; möglich sind: day week month year</translation>
    </message>
    <message>
        <location filename="../../src/cli/CLRHabitCommand.cpp" line="51"/>
        <source>Unknown day &quot;%1&quot;; days are mon tue wed thu fri sat sun</source>
        <translation>Unbekannter Tag „%1“; Tage sind mon tue wed thu fri sat sun</translation>
    </message>
    <message>
        <location filename="../../src/cli/CLRHabitCommand.cpp" line="76"/>
        <source>Give --every and --unit (with --times and --days if wanted), or --off.</source>
        <translation>Gib --every und --unit an (nach Wunsch mit --times und --days) oder --off.</translation>
    </message>
    <message>
        <location filename="../../src/cli/CLRHabitCommand.cpp" line="96"/>
        <source>Habit</source>
        <translation>Gewohnheit</translation>
    </message>
</context>
<context>
    <name>CLRICalImport</name>
    <message>
        <location filename="../../src/ical/CLRICalImport.cpp" line="109"/>
        <source>The UID &quot;%1&quot; cannot be kept (1 to 255 characters, no spaces or control characters).</source>
        <translation>Die UID „%1“ kann nicht übernommen werden (1 bis 255 Zeichen, keine Leer- oder Steuerzeichen).</translation>
    </message>
    <message>
        <location filename="../../src/ical/CLRICalImport.cpp" line="113"/>
        <source>The UID &quot;%1&quot; appears twice.</source>
        <translation>Die UID „%1“ kommt doppelt vor.</translation>
    </message>
    <message>
        <location filename="../../src/ical/CLRICalImport.cpp" line="116"/>
        <source>The UID &quot;%1&quot; differs only in case from &quot;%2&quot;.</source>
        <translation>Die UID „%1“ unterscheidet sich von „%2“ nur in der Groß-/Kleinschreibung.</translation>
    </message>
    <message>
        <location filename="../../src/ical/CLRICalImport.cpp" line="127"/>
        <source>The task &quot;%1&quot; would be among its own parents.</source>
        <translation>Die Aufgabe „%1“ wäre ihre eigene übergeordnete Aufgabe.</translation>
    </message>
</context>
<context>
    <name>CLRIcsExportCommand</name>
    <message>
        <location filename="../../src/cli/CLRIcsExportCommand.cpp" line="28"/>
        <source>Cannot write into %1: %2 No file in it was changed.</source>
        <translation>In %1 kann nicht geschrieben werden: %2 Keine Datei darin wurde geändert.</translation>
    </message>
    <message>
        <location filename="../../src/cli/CLRIcsExportCommand.cpp" line="46"/>
        <source>Exported %1 tasks to %2.</source>
        <translation>%1 Aufgaben nach %2 exportiert.</translation>
    </message>
</context>
<context>
    <name>CLRIcsImportCommand</name>
    <message>
        <location filename="../../src/cli/CLRIcsImportCommand.cpp" line="24"/>
        <source>Cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <location filename="../../src/cli/CLRIcsImportCommand.cpp" line="36"/>
        <source>%1: %2 Nothing was imported.</source>
        <translation>%1: %2 Es wurde nichts importiert.</translation>
    </message>
    <message>
        <location filename="../../src/cli/CLRIcsImportCommand.cpp" line="69"/>
        <location filename="../../src/cli/CLRIcsImportCommand.cpp" line="80"/>
        <source> Nothing was imported.</source>
        <translation> Es wurde nichts importiert.</translation>
    </message>
    <message>
        <location filename="../../src/cli/CLRIcsImportCommand.cpp" line="83"/>
        <source>Imported %1 tasks (%2 new, %3 updated).</source>
        <translation>%1 Aufgaben importiert (%2 neu, %3 aktualisiert).</translation>
    </message>
</context>
<context>
    <name>CLRImportCommand</name>
    <message>
        <location filename="../../src/cli/CLRImportCommand.cpp" line="31"/>
        <source>Cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <location filename="../../src/cli/CLRImportCommand.cpp" line="40"/>
        <source>The text is not UTF-8.</source>
        <translation>Der Text ist kein UTF-8.</translation>
    </message>
    <message>
        <location filename="../../src/cli/CLRImportCommand.cpp" line="92"/>
        <source>Restored %1 tasks.</source>
        <translation>%1 Aufgaben wiederhergestellt.</translation>
    </message>
    <message>
        <location filename="../../src/cli/CLRImportCommand.cpp" line="92"/>
        <source>Imported %1 tasks.</source>
        <translation>%1 Aufgaben importiert.</translation>
    </message>
</context>
<context>
    <name>CLRLaterValueTransformer</name>
    <message>
        <location filename="../../src/time/CLRLaterValueTransformer.h" line="11"/>
        <source>hours</source>
        <translation>Stunden</translation>
    </message>
</context>
<context>
    <name>CLRLaunchAtLoginController</name>
    <message>
        <location filename="../../src/preferences/CLRLaunchAtLoginController.cpp" line="142"/>
        <source>Start Nivra in the tray when you log in</source>
        <translation>Nivra beim Anmelden im Systembereich starten</translation>
    </message>
</context>
<context>
    <name>CLRLaunchAtLoginSwitch</name>
    <message>
        <location filename="../../src/preferences/CLRLaunchAtLoginSwitch.cpp" line="7"/>
        <source>Start Nivra when you log in</source>
        <translation>Nivra beim Anmelden starten</translation>
    </message>
</context>
<context>
    <name>CLRListCommand</name>
    <message>
        <location filename="../../src/cli/CLRListCommand.cpp" line="21"/>
        <source>Unknown list &quot;%1&quot;; one of: organize do done</source>
        <translation>Unbekannte Liste „%1“; möglich sind: organize do done</translation>
    </message>
</context>
<context>
    <name>CLRMainListViewController</name>
    <message>
        <location filename="../../src/app/window/CLRMainListViewController.cpp" line="39"/>
        <source>Scheduled tasks, under when they are due. Space completes the selected one, R gives it another date.</source>
        <translation>Geplante Aufgaben, nach Fälligkeit geordnet. Leertaste hakt die ausgewählte ab, R gibt ihr ein anderes Datum.</translation>
    </message>
    <message>
        <location filename="../../src/app/window/CLRMainListViewController.cpp" line="43"/>
        <source>Completed tasks, by day.</source>
        <translation>Erledigte Aufgaben, nach Tagen.</translation>
    </message>
    <message>
        <location filename="../../src/app/window/CLRMainListViewController.cpp" line="45"/>
        <source>Tasks without a date. Return adds a task, Space completes the selected one, R gives it a date.</source>
        <translation>Aufgaben ohne Datum. Eingabe fügt eine Aufgabe hinzu, Leertaste hakt die ausgewählte ab, R gibt ihr ein Datum.</translation>
    </message>
    <message>
        <location filename="../../src/app/window/CLRMainListViewController.cpp" line="55"/>
        <source>Focus timer</source>
        <translation>Fokus-Timer</translation>
    </message>
    <message>
        <location filename="../../src/app/window/CLRMainListViewController.cpp" line="57"/>
        <source>Tasks done each day</source>
        <translation>Erledigte Aufgaben pro Tag</translation>
    </message>
    <message>
        <location filename="../../src/app/window/CLRMainListViewController.cpp" line="59"/>
        <source>Goal</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <location filename="../../src/app/window/CLRMainListViewController.cpp" line="121"/>
        <source>Reminders</source>
        <translation>Erinnerungen</translation>
    </message>
    <message>
        <location filename="../../src/app/window/CLRMainListViewController.cpp" line="123"/>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <location filename="../../src/app/window/CLRMainListViewController.cpp" line="125"/>
        <source>Lists</source>
        <translation>Listen</translation>
    </message>
</context>
<context>
    <name>CLRMainWindow</name>
    <message>
        <location filename="../../src/app/lifecycle/CLRMainWindow.cpp" line="118"/>
        <source>Keep Nivra Running?</source>
        <translation>Nivra weiterlaufen lassen?</translation>
    </message>
    <message>
        <location filename="../../src/app/lifecycle/CLRMainWindow.cpp" line="119"/>
        <source>Nivra can keep running without its window, so your reminders still arrive.</source>
        <translation>Nivra kann ohne Fenster weiterlaufen, damit deine Erinnerungen weiterhin ankommen.</translation>
    </message>
    <message>
        <location filename="../../src/app/lifecycle/CLRMainWindow.cpp" line="123"/>
        <source>Start Nivra again from your applications to bring the window back; quit it from its menu (%1). Nivra will not ask again.</source>
        <translation>Starte Nivra erneut aus deinen Anwendungen, um das Fenster zurückzuholen; beende es über sein Menü (%1). Nivra fragt nicht noch einmal.</translation>
    </message>
    <message>
        <location filename="../../src/app/lifecycle/CLRMainWindow.cpp" line="126"/>
        <source>Keep Running</source>
        <translation>Weiterlaufen lassen</translation>
    </message>
    <message>
        <location filename="../../src/app/lifecycle/CLRMainWindow.cpp" line="127"/>
        <source>Quit Nivra</source>
        <translation>Nivra beenden</translation>
    </message>
</context>
<context>
    <name>CLRMenuOnClickButton</name>
    <message>
        <location filename="../../src/app/window/CLRMenuOnClickButton.cpp" line="12"/>
        <location filename="../../src/app/window/CLRMenuOnClickButton.cpp" line="13"/>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <location filename="../../src/app/window/CLRMenuOnClickButton.cpp" line="14"/>
        <source>Every command, the snooze choices and the superpowers</source>
        <translation>Alle Befehle, die Zeitpunkte zum Verschieben und die Superkräfte</translation>
    </message>
</context>
<context>
    <name>CLRNotificationActions</name>
    <message>
        <location filename="../../src/notifications/CLRNotificationActions.cpp" line="16"/>
        <source>Snooze 15min</source>
        <translation>15 Min. später</translation>
    </message>
    <message>
        <location filename="../../src/notifications/CLRNotificationActions.cpp" line="17"/>
        <source>Snooze 2h</source>
        <translation>2 Std. später</translation>
    </message>
</context>
<context>
    <name>CLRNotificationSoundValueTransformer</name>
    <message>
        <location filename="../../src/time/CLRNotificationSoundValueTransformer.h" line="15"/>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <location filename="../../src/time/CLRNotificationSoundValueTransformer.h" line="16"/>
        <source>Current Sound Theme</source>
        <translation>Aktuelles Klangthema</translation>
    </message>
    <message>
        <location filename="../../src/time/CLRNotificationSoundValueTransformer.h" line="17"/>
        <source>System sound</source>
        <translation>Systemklang</translation>
    </message>
</context>
<context>
    <name>CLROSXAppDelegate</name>
    <message>
        <location filename="../../src/app/lifecycle/CLROSXAppDelegate.cpp" line="177"/>
        <source>Changes not saved yet</source>
        <translation>Änderungen noch nicht gespeichert</translation>
    </message>
    <message>
        <location filename="../../src/app/lifecycle/CLROSXAppDelegate.cpp" line="226"/>
        <source>The store %1 was not opened: %2</source>
        <translation>Die Datenbank %1 wurde nicht geöffnet: %2</translation>
    </message>
    <message>
        <location filename="../../src/app/lifecycle/CLROSXAppDelegate.cpp" line="250"/>
        <source>Sync Now</source>
        <translation>Jetzt synchronisieren</translation>
    </message>
    <message>
        <location filename="../../src/app/lifecycle/CLROSXAppDelegate.cpp" line="265"/>
        <source>First sync in progress...</source>
        <translation>Erste Synchronisation läuft …</translation>
    </message>
    <message>
        <location filename="../../src/app/lifecycle/CLROSXAppDelegate.cpp" line="267"/>
        <source>Please wait a few minutes for the sync to start fully working.</source>
        <translation>Bitte warte ein paar Minuten, bis die Synchronisation vollständig läuft.</translation>
    </message>
    <message>
        <location filename="../../src/app/lifecycle/CLROSXAppDelegate.cpp" line="273"/>
        <source>Sync</source>
        <translation>Sync</translation>
    </message>
    <message>
        <location filename="../../src/app/lifecycle/CLROSXAppDelegate.cpp" line="274"/>
        <source>%1
Password for %2 at %3:</source>
        <translation>%1
Passwort für %2 auf %3:</translation>
    </message>
    <message>
        <location filename="../../src/app/lifecycle/CLROSXAppDelegate.cpp" line="314"/>
        <source>Your latest changes could not be saved: %1.</source>
        <translation>Deine letzten Änderungen konnten nicht gespeichert werden: %1.</translation>
    </message>
    <message>
        <location filename="../../src/app/lifecycle/CLROSXAppDelegate.cpp" line="365"/>
        <source>Show Nivra</source>
        <translation>Nivra zeigen</translation>
    </message>
    <message>
        <location filename="../../src/app/lifecycle/CLROSXAppDelegate.cpp" line="366"/>
        <source>New Task</source>
        <translation>Neue Aufgabe</translation>
    </message>
    <message>
        <location filename="../../src/app/lifecycle/CLROSXAppDelegate.cpp" line="368"/>
        <source>Quit Nivra</source>
        <translation>Nivra beenden</translation>
    </message>
    <message>
        <location filename="../../src/app/lifecycle/CLROSXAppDelegate.cpp" line="384"/>
        <source>Nivra: %1</source>
        <translation>Nivra: %1</translation>
    </message>
</context>
<context>
    <name>CLROSXDestressViewController</name>
    <message>
        <location filename="../../src/focus/views/CLROSXDestressViewController.cpp" line="37"/>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
</context>
<context>
    <name>CLROSXDoDashboardViewController</name>
    <message>
        <location filename="../../src/dashboards/CLROSXDoDashboardViewController.cpp" line="81"/>
        <location filename="../../src/dashboards/CLROSXDoDashboardViewController.cpp" line="82"/>
        <location filename="../../src/dashboards/CLROSXDoDashboardViewController.cpp" line="186"/>
        <location filename="../../src/dashboards/CLROSXDoDashboardViewController.cpp" line="388"/>
        <source>minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <location filename="../../src/dashboards/CLROSXDoDashboardViewController.cpp" line="83"/>
        <source>Focus</source>
        <translation>Fokus</translation>
    </message>
    <message>
        <location filename="../../src/dashboards/CLROSXDoDashboardViewController.cpp" line="84"/>
        <source>Relax</source>
        <translation>Pause</translation>
    </message>
    <message>
        <location filename="../../src/dashboards/CLROSXDoDashboardViewController.cpp" line="85"/>
        <location filename="../../src/dashboards/CLROSXDoDashboardViewController.cpp" line="325"/>
        <source>Focusing</source>
        <translation>Fokus läuft</translation>
    </message>
    <message>
        <location filename="../../src/dashboards/CLROSXDoDashboardViewController.cpp" line="86"/>
        <location filename="../../src/dashboards/CLROSXDoDashboardViewController.cpp" line="325"/>
        <source>Relaxing</source>
        <translation>Pause läuft</translation>
    </message>
    <message>
        <location filename="../../src/dashboards/CLROSXDoDashboardViewController.cpp" line="114"/>
        <source>Focus minutes</source>
        <translation>Fokusminuten</translation>
    </message>
    <message>
        <location filename="../../src/dashboards/CLROSXDoDashboardViewController.cpp" line="115"/>
        <source>How long a focus period lasts</source>
        <translation>Wie lange eine Fokuszeit dauert</translation>
    </message>
    <message>
        <location filename="../../src/dashboards/CLROSXDoDashboardViewController.cpp" line="116"/>
        <source>Relax minutes</source>
        <translation>Pausenminuten</translation>
    </message>
    <message>
        <location filename="../../src/dashboards/CLROSXDoDashboardViewController.cpp" line="117"/>
        <source>How long a relax period lasts</source>
        <translation>Wie lange eine Pause dauert</translation>
    </message>
    <message>
        <location filename="../../src/dashboards/CLROSXDoDashboardViewController.cpp" line="118"/>
        <source>Focus timer</source>
        <translation>Fokus-Timer</translation>
    </message>
    <message>
        <location filename="../../src/dashboards/CLROSXDoDashboardViewController.cpp" line="119"/>
        <source>Starts or pauses the focus timer</source>
        <translation>Startet oder pausiert den Fokus-Timer</translation>
    </message>
    <message>
        <location filename="../../src/dashboards/CLROSXDoDashboardViewController.cpp" line="120"/>
        <source>Focus dial</source>
        <translation>Fokus-Regler</translation>
    </message>
    <message>
        <location filename="../../src/dashboards/CLROSXDoDashboardViewController.cpp" line="122"/>
        <source>How much of the focus period has passed; the arrow keys move it</source>
        <translation>Wie viel der Fokuszeit vergangen ist; die Pfeiltasten verstellen es</translation>
    </message>
    <message>
        <location filename="../../src/dashboards/CLROSXDoDashboardViewController.cpp" line="123"/>
        <source>Relax dial</source>
        <translation>Pausen-Regler</translation>
    </message>
    <message>
        <location filename="../../src/dashboards/CLROSXDoDashboardViewController.cpp" line="125"/>
        <source>How much of the relax period has passed; the arrow keys move it</source>
        <translation>Wie viel der Pausenzeit vergangen ist; die Pfeiltasten verstellen es</translation>
    </message>
    <message>
        <location filename="../../src/dashboards/CLROSXDoDashboardViewController.cpp" line="203"/>
        <source>Start or pause the focus timer</source>
        <translation>Fokus-Timer starten oder pausieren</translation>
    </message>
    <message>
        <location filename="../../src/dashboards/CLROSXDoDashboardViewController.cpp" line="323"/>
        <source>Stopped</source>
        <translation>Angehalten</translation>
    </message>
    <message>
        <location filename="../../src/dashboards/CLROSXDoDashboardViewController.cpp" line="326"/>
        <source>%1 · Focus %2 min · Relax %3 min</source>
        <translation>%1 · Fokus %2 Min. · Pause %3 Min.</translation>
    </message>
</context>
<context>
    <name>CLROSXDoneDashboardViewController</name>
    <message numerus="yes">
        <location filename="../../src/dashboards/CLROSXDoneDashboardViewController.cpp" line="167"/>
        <source>%n done this week</source>
        <translation>
            <numerusform>%n diese Woche erledigt</numerusform>
            <numerusform>%n diese Woche erledigt</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CLROSXOptionsViewControllerColors</name>
    <message>
        <location filename="../../src/preferences/CLROSXOptionsViewControllerColors.cpp" line="10"/>
        <source>Colors</source>
        <translation>Farben</translation>
    </message>
    <message>
        <location filename="../../src/preferences/CLROSXOptionsViewControllerColors.cpp" line="15"/>
        <source>Theme:</source>
        <translation>Farbschema:</translation>
    </message>
</context>
<context>
    <name>CLROSXOptionsViewControllerMisc</name>
    <message>
        <location filename="../../src/preferences/CLROSXOptionsViewControllerMisc.cpp" line="19"/>
        <source>Misc</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <location filename="../../src/preferences/CLROSXOptionsViewControllerMisc.cpp" line="22"/>
        <source>Move unfinished tasks forward</source>
        <translation>Unerledigte Aufgaben weiterschieben</translation>
    </message>
    <message>
        <location filename="../../src/preferences/CLROSXOptionsViewControllerMisc.cpp" line="25"/>
        <source>Your name:</source>
        <translation>Dein Name:</translation>
    </message>
    <message>
        <location filename="../../src/preferences/CLROSXOptionsViewControllerMisc.cpp" line="27"/>
        <source>Schedule new Do tasks right away</source>
        <translation>Neue Erinnerungen sofort einplanen</translation>
    </message>
    <message>
        <location filename="../../src/preferences/CLROSXOptionsViewControllerMisc.cpp" line="29"/>
        <source>Ask before deleting</source>
        <translation>Vor dem Löschen fragen</translation>
    </message>
    <message>
        <location filename="../../src/preferences/CLROSXOptionsViewControllerMisc.cpp" line="31"/>
        <source>Show only today&apos;s tasks in Do</source>
        <translation>In den Erinnerungen nur heutige Aufgaben zeigen</translation>
    </message>
    <message>
        <location filename="../../src/preferences/CLROSXOptionsViewControllerMisc.cpp" line="37"/>
        <source>Hide completed subtasks</source>
        <translation>Erledigte Unteraufgaben ausblenden</translation>
    </message>
    <message>
        <location filename="../../src/preferences/CLROSXOptionsViewControllerMisc.cpp" line="40"/>
        <source>Hide scheduled tasks in Organize</source>
        <translation>Geplante Aufgaben in den Listen ausblenden</translation>
    </message>
    <message>
        <location filename="../../src/preferences/CLROSXOptionsViewControllerMisc.cpp" line="49"/>
        <source>Quit Nivra?</source>
        <translation>Nivra beenden?</translation>
    </message>
    <message>
        <location filename="../../src/preferences/CLROSXOptionsViewControllerMisc.cpp" line="52"/>
        <source>To see the tasks in Do properly, you must close and reopen Nivra. Do you want to do it now?</source>
        <translation>Damit die Aufgaben in den Erinnerungen richtig erscheinen, muss Nivra neu gestartet werden. Jetzt beenden?</translation>
    </message>
    <message>
        <location filename="../../src/preferences/CLROSXOptionsViewControllerMisc.cpp" line="54"/>
        <source>Restart Later</source>
        <translation>Später neu starten</translation>
    </message>
    <message>
        <location filename="../../src/preferences/CLROSXOptionsViewControllerMisc.cpp" line="55"/>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>CLROSXOptionsViewControllerNotifications</name>
    <message>
        <location filename="../../src/preferences/CLROSXOptionsViewControllerNotifications.cpp" line="9"/>
        <source>Notifications</source>
        <translation>Mitteilungen</translation>
    </message>
    <message>
        <location filename="../../src/preferences/CLROSXOptionsViewControllerNotifications.cpp" line="11"/>
        <source>Remind me of tasks</source>
        <translation>An Aufgaben erinnern</translation>
    </message>
    <message>
        <location filename="../../src/preferences/CLROSXOptionsViewControllerNotifications.cpp" line="13"/>
        <source>Hourly reminder of what is left today</source>
        <translation>Stündliche Erinnerung an das, was heute noch offen ist</translation>
    </message>
    <message>
        <location filename="../../src/preferences/CLROSXOptionsViewControllerNotifications.cpp" line="15"/>
        <source>Notification sound:</source>
        <translation>Mitteilungston:</translation>
    </message>
    <message>
        <location filename="../../src/preferences/CLROSXOptionsViewControllerNotifications.cpp" line="17"/>
        <source>Badge:</source>
        <translation>Kennzeichen:</translation>
    </message>
    <message>
        <location filename="../../src/preferences/CLROSXOptionsViewControllerNotifications.cpp" line="19"/>
        <source>Focus and relax notifications</source>
        <translation>Mitteilungen zu Fokus und Pause</translation>
    </message>
    <message>
        <location filename="../../src/preferences/CLROSXOptionsViewControllerNotifications.cpp" line="21"/>
        <source>Morning report</source>
        <translation>Morgenbericht</translation>
    </message>
    <message>
        <location filename="../../src/preferences/CLROSXOptionsViewControllerNotifications.cpp" line="23"/>
        <source>Morning report at:</source>
        <translation>Morgenbericht um:</translation>
    </message>
    <message>
        <location filename="../../src/preferences/CLROSXOptionsViewControllerNotifications.cpp" line="26"/>
        <source>Evening report</source>
        <translation>Abendbericht</translation>
    </message>
    <message>
        <location filename="../../src/preferences/CLROSXOptionsViewControllerNotifications.cpp" line="28"/>
        <source>Evening report at:</source>
        <translation>Abendbericht um:</translation>
    </message>
</context>
<context>
    <name>CLROSXOptionsViewControllerOthers</name>
    <message>
        <location filename="../../src/preferences/CLROSXOptionsViewControllerOthers.cpp" line="15"/>
        <source>Others</source>
        <translation>Sonstiges</translation>
    </message>
    <message>
        <location filename="../../src/preferences/CLROSXOptionsViewControllerOthers.cpp" line="17"/>
        <source>Nivra version: %1</source>
        <translation>Nivra-Version: %1</translation>
    </message>
    <message>
        <location filename="../../src/preferences/CLROSXOptionsViewControllerOthers.cpp" line="28"/>
        <source>Send Feedback...</source>
        <translation>Feedback senden …</translation>
    </message>
    <message>
        <location filename="../../src/preferences/CLROSXOptionsViewControllerOthers.cpp" line="29"/>
        <source>Visit the Web Site</source>
        <translation>Website besuchen</translation>
    </message>
    <message>
        <location filename="../../src/preferences/CLROSXOptionsViewControllerOthers.cpp" line="30"/>
        <source>Rate Nivra</source>
        <translation>Nivra bewerten</translation>
    </message>
</context>
<context>
    <name>CLROSXOptionsViewControllerSiriAndReminders</name>
    <message>
        <location filename="../../src/preferences/CLROSXOptionsViewControllerSiriAndReminders.cpp" line="18"/>
        <source>Reminders</source>
        <translation>Erinnerungen</translation>
    </message>
    <message>
        <location filename="../../src/preferences/CLROSXOptionsViewControllerSiriAndReminders.cpp" line="23"/>
        <source>Take over open reminders as Do tasks</source>
        <translation>Offene Erinnerungen als Aufgaben übernehmen</translation>
    </message>
    <message>
        <location filename="../../src/preferences/CLROSXOptionsViewControllerSiriAndReminders.cpp" line="31"/>
        <source>Task folder:</source>
        <translation>Aufgabenordner:</translation>
    </message>
    <message>
        <location filename="../../src/preferences/CLROSXOptionsViewControllerSiriAndReminders.cpp" line="38"/>
        <source>Choose...</source>
        <translation>Auswählen …</translation>
    </message>
    <message>
        <location filename="../../src/preferences/CLROSXOptionsViewControllerSiriAndReminders.cpp" line="44"/>
        <source>Task list on the sync server</source>
        <translation>Aufgabenliste auf dem Sync-Server</translation>
    </message>
    <message>
        <location filename="../../src/preferences/CLROSXOptionsViewControllerSiriAndReminders.cpp" line="46"/>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <location filename="../../src/preferences/CLROSXOptionsViewControllerSiriAndReminders.cpp" line="60"/>
        <source>Or a task list:</source>
        <translation>Oder eine Aufgabenliste:</translation>
    </message>
    <message>
        <location filename="../../src/preferences/CLROSXOptionsViewControllerSiriAndReminders.cpp" line="61"/>
        <source>Find Task Lists</source>
        <translation>Aufgabenlisten suchen</translation>
    </message>
    <message>
        <location filename="../../src/preferences/CLROSXOptionsViewControllerSiriAndReminders.cpp" line="85"/>
        <source>Task Folder</source>
        <translation>Aufgabenordner</translation>
    </message>
    <message>
        <location filename="../../src/preferences/CLROSXOptionsViewControllerSiriAndReminders.cpp" line="92"/>
        <source>Looking for task lists...</source>
        <translation>Suche Aufgabenlisten …</translation>
    </message>
    <message>
        <location filename="../../src/preferences/CLROSXOptionsViewControllerSiriAndReminders.cpp" line="120"/>
        <source>Task lists found: %1. Choose one above.</source>
        <translation>Gefundene Aufgabenlisten: %1. Wähle oben eine aus.</translation>
    </message>
    <message>
        <location filename="../../src/preferences/CLROSXOptionsViewControllerSiriAndReminders.cpp" line="121"/>
        <source>The server has no other task list.</source>
        <translation>Der Server hat keine weitere Aufgabenliste.</translation>
    </message>
</context>
<context>
    <name>CLROSXOptionsViewControllerSounds</name>
    <message>
        <location filename="../../src/preferences/CLROSXOptionsViewControllerSounds.cpp" line="8"/>
        <source>Sounds</source>
        <translation>Klänge</translation>
    </message>
    <message>
        <location filename="../../src/preferences/CLROSXOptionsViewControllerSounds.cpp" line="10"/>
        <source>Interface sounds</source>
        <translation>Klänge der Oberfläche</translation>
    </message>
    <message>
        <location filename="../../src/preferences/CLROSXOptionsViewControllerSounds.cpp" line="12"/>
        <source>On completing a task:</source>
        <translation>Beim Abhaken einer Aufgabe:</translation>
    </message>
</context>
<context>
    <name>CLROSXOptionsViewControllerSync</name>
    <message>
        <location filename="../../src/preferences/CLROSXOptionsViewControllerSync.cpp" line="17"/>
        <source>Sync</source>
        <translation>Sync</translation>
    </message>
    <message>
        <location filename="../../src/preferences/CLROSXOptionsViewControllerSync.cpp" line="21"/>
        <source>Sync your tasks</source>
        <translation>Aufgaben synchronisieren</translation>
    </message>
    <message>
        <location filename="../../src/preferences/CLROSXOptionsViewControllerSync.cpp" line="23"/>
        <source>CalDAV server:</source>
        <translation>CalDAV-Server:</translation>
    </message>
    <message>
        <location filename="../../src/preferences/CLROSXOptionsViewControllerSync.cpp" line="26"/>
        <source>User name:</source>
        <translation>Benutzername:</translation>
    </message>
    <message>
        <location filename="../../src/preferences/CLROSXOptionsViewControllerSync.cpp" line="32"/>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <location filename="../../src/preferences/CLROSXOptionsViewControllerSync.cpp" line="38"/>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <location filename="../../src/preferences/CLROSXOptionsViewControllerSync.cpp" line="39"/>
        <source>Or a folder:</source>
        <translation>Oder ein Ordner:</translation>
    </message>
    <message>
        <location filename="../../src/preferences/CLROSXOptionsViewControllerSync.cpp" line="40"/>
        <source>Choose...</source>
        <translation>Auswählen …</translation>
    </message>
    <message>
        <location filename="../../src/preferences/CLROSXOptionsViewControllerSync.cpp" line="45"/>
        <source>Test Connection</source>
        <translation>Verbindung testen</translation>
    </message>
    <message>
        <location filename="../../src/preferences/CLROSXOptionsViewControllerSync.cpp" line="50"/>
        <source>Connecting...</source>
        <translation>Verbinde …</translation>
    </message>
    <message>
        <location filename="../../src/preferences/CLROSXOptionsViewControllerSync.cpp" line="57"/>
        <source>State:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <location filename="../../src/preferences/CLROSXOptionsViewControllerSync.cpp" line="58"/>
        <source>Delete Synced Tasks...</source>
        <translation>Synchronisierte Aufgaben löschen …</translation>
    </message>
    <message>
        <location filename="../../src/preferences/CLROSXOptionsViewControllerSync.cpp" line="63"/>
        <source>Show sync progress</source>
        <translation>Sync-Fortschritt anzeigen</translation>
    </message>
    <message>
        <location filename="../../src/preferences/CLROSXOptionsViewControllerSync.cpp" line="94"/>
        <source>Sync Folder</source>
        <translation>Sync-Ordner</translation>
    </message>
    <message>
        <location filename="../../src/preferences/CLROSXOptionsViewControllerSync.cpp" line="104"/>
        <source>Delete Synced Tasks</source>
        <translation>Synchronisierte Aufgaben löschen</translation>
    </message>
    <message>
        <location filename="../../src/preferences/CLROSXOptionsViewControllerSync.cpp" line="105"/>
        <source>Delete every task Nivra keeps on the server or in the sync folder, and turn sync off?
The tasks on this computer stay; other devices keep theirs until they sync again.</source>
        <translation>Alle Aufgaben löschen, die Nivra auf dem Server oder im Sync-Ordner ablegt, und Sync ausschalten?
Die Aufgaben auf diesem Computer bleiben; andere Geräte behalten ihre, bis sie wieder synchronisieren.</translation>
    </message>
    <message>
        <location filename="../../src/preferences/CLROSXOptionsViewControllerSync.cpp" line="114"/>
        <source>Sync is not available.</source>
        <translation>Sync ist nicht verfügbar.</translation>
    </message>
</context>
<context>
    <name>CLROSXOptionsViewControllerTime</name>
    <message>
        <location filename="../../src/preferences/CLROSXOptionsViewControllerTime.cpp" line="8"/>
        <source>Soft Time</source>
        <translation>Zeiten</translation>
    </message>
    <message>
        <location filename="../../src/preferences/CLROSXOptionsViewControllerTime.cpp" line="11"/>
        <source>Week starts on:</source>
        <translation>Woche beginnt am:</translation>
    </message>
    <message>
        <location filename="../../src/preferences/CLROSXOptionsViewControllerTime.cpp" line="13"/>
        <source>Weekend starts on:</source>
        <translation>Wochenende beginnt am:</translation>
    </message>
    <message>
        <location filename="../../src/preferences/CLROSXOptionsViewControllerTime.cpp" line="16"/>
        <source>Later Today:</source>
        <translation>Später heute:</translation>
    </message>
    <message>
        <location filename="../../src/preferences/CLROSXOptionsViewControllerTime.cpp" line="17"/>
        <source>hours</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <location filename="../../src/preferences/CLROSXOptionsViewControllerTime.cpp" line="18"/>
        <source>Someday:</source>
        <translation>Irgendwann:</translation>
    </message>
    <message>
        <location filename="../../src/preferences/CLROSXOptionsViewControllerTime.cpp" line="19"/>
        <source>months</source>
        <translation>Monate</translation>
    </message>
    <message>
        <location filename="../../src/preferences/CLROSXOptionsViewControllerTime.cpp" line="20"/>
        <source>Day starts at:</source>
        <translation>Tag beginnt um:</translation>
    </message>
    <message>
        <location filename="../../src/preferences/CLROSXOptionsViewControllerTime.cpp" line="23"/>
        <source>Day ends at:</source>
        <translation>Tag endet um:</translation>
    </message>
    <message>
        <location filename="../../src/preferences/CLROSXOptionsViewControllerTime.cpp" line="26"/>
        <source>Afternoon:</source>
        <translation>Nachmittag:</translation>
    </message>
    <message>
        <location filename="../../src/preferences/CLROSXOptionsViewControllerTime.cpp" line="29"/>
        <source>Evening:</source>
        <translation>Abend:</translation>
    </message>
</context>
<context>
    <name>CLROSXOrganizeDashboardViewController</name>
    <message>
        <location filename="../../src/dashboards/CLROSXOrganizeDashboardViewController.cpp" line="18"/>
        <location filename="../../src/dashboards/CLROSXOrganizeDashboardViewController.cpp" line="19"/>
        <source>Your goal</source>
        <translation>Dein Ziel</translation>
    </message>
    <message>
        <location filename="../../src/dashboards/CLROSXOrganizeDashboardViewController.cpp" line="20"/>
        <source>What you are working towards, kept across restarts</source>
        <translation>Worauf du hinarbeitest, bleibt über Neustarts erhalten</translation>
    </message>
    <message>
        <location filename="../../src/dashboards/CLROSXOrganizeDashboardViewController.cpp" line="48"/>
        <source>Become the enriched person every day. Give value to people around. Create something valuable.</source>
        <translation>Werde jeden Tag ein reicherer Mensch. Gib den Menschen um dich herum etwas. Erschaffe etwas Wertvolles.</translation>
    </message>
</context>
<context>
    <name>CLROptionsController</name>
    <message>
        <location filename="../../src/time/CLROptionsController.cpp" line="190"/>
        <source>Stranger</source>
        <translation>Fremder</translation>
    </message>
</context>
<context>
    <name>CLROutlineViewController</name>
    <message>
        <location filename="../../src/app/outline/CLROutlineViewController.cpp" line="368"/>
        <source>Edit Title</source>
        <translation>Titel bearbeiten</translation>
    </message>
</context>
<context>
    <name>CLRRaportController</name>
    <message>
        <location filename="../../src/notifications/CLRRaportController.cpp" line="42"/>
        <source>Morning!</source>
        <translation>Guten Morgen!</translation>
    </message>
    <message>
        <location filename="../../src/notifications/CLRRaportController.cpp" line="43"/>
        <source>Happy!</source>
        <translation>Hallo!</translation>
    </message>
    <message>
        <location filename="../../src/notifications/CLRRaportController.cpp" line="45"/>
        <source>%1 tasks to do today.</source>
        <translation>Heute stehen %1 Aufgaben an.</translation>
    </message>
    <message>
        <location filename="../../src/notifications/CLRRaportController.cpp" line="51"/>
        <source>Great job today %1!</source>
        <translation>Gute Arbeit heute, %1!</translation>
    </message>
    <message>
        <location filename="../../src/notifications/CLRRaportController.cpp" line="53"/>
        <source>No matter how much you got done today, you should feel really good about yourself!</source>
        <translation>Egal, wie viel du heute geschafft hast: Du kannst richtig stolz auf dich sein!</translation>
    </message>
</context>
<context>
    <name>CLRRaportsNotificationsController</name>
    <message>
        <location filename="../../src/notifications/CLRRaportsNotificationsController.cpp" line="31"/>
        <source>Report</source>
        <translation>Bericht</translation>
    </message>
</context>
<context>
    <name>CLRRecurringController</name>
    <message>
        <location filename="../../src/time/CLRRecurringController.cpp" line="24"/>
        <source>every day</source>
        <translation>jeden Tag</translation>
    </message>
    <message>
        <location filename="../../src/time/CLRRecurringController.cpp" line="25"/>
        <source>every %1 days</source>
        <translation>alle %1 Tage</translation>
    </message>
    <message>
        <location filename="../../src/time/CLRRecurringController.cpp" line="26"/>
        <source>every week</source>
        <translation>jede Woche</translation>
    </message>
    <message>
        <location filename="../../src/time/CLRRecurringController.cpp" line="27"/>
        <source>every %1 weeks</source>
        <translation>alle %1 Wochen</translation>
    </message>
    <message>
        <location filename="../../src/time/CLRRecurringController.cpp" line="28"/>
        <source>every month</source>
        <translation>jeden Monat</translation>
    </message>
    <message>
        <location filename="../../src/time/CLRRecurringController.cpp" line="29"/>
        <source>every %1 months</source>
        <translation>alle %1 Monate</translation>
    </message>
    <message>
        <location filename="../../src/time/CLRRecurringController.cpp" line="30"/>
        <source>every year</source>
        <translation>jedes Jahr</translation>
    </message>
    <message>
        <location filename="../../src/time/CLRRecurringController.cpp" line="31"/>
        <source>every %1 years</source>
        <translation>alle %1 Jahre</translation>
    </message>
    <message>
        <location filename="../../src/time/CLRRecurringController.cpp" line="36"/>
        <source>Mon,</source>
        <translation>Mo,</translation>
    </message>
    <message>
        <location filename="../../src/time/CLRRecurringController.cpp" line="36"/>
        <source>Tue,</source>
        <translation>Di,</translation>
    </message>
    <message>
        <location filename="../../src/time/CLRRecurringController.cpp" line="37"/>
        <source>Wed,</source>
        <translation>Mi,</translation>
    </message>
    <message>
        <location filename="../../src/time/CLRRecurringController.cpp" line="37"/>
        <source>Thu,</source>
        <translation>Do,</translation>
    </message>
    <message>
        <location filename="../../src/time/CLRRecurringController.cpp" line="38"/>
        <source>Fri,</source>
        <translation>Fr,</translation>
    </message>
    <message>
        <location filename="../../src/time/CLRRecurringController.cpp" line="38"/>
        <source>Sat,</source>
        <translation>Sa,</translation>
    </message>
    <message>
        <location filename="../../src/time/CLRRecurringController.cpp" line="39"/>
        <source>Sun,</source>
        <translation>So,</translation>
    </message>
    <message>
        <location filename="../../src/time/CLRRecurringController.cpp" line="168"/>
        <source>Twice</source>
        <translation>Zweimal</translation>
    </message>
    <message>
        <location filename="../../src/time/CLRRecurringController.cpp" line="170"/>
        <source>%1 times</source>
        <translation>%1-mal</translation>
    </message>
    <message>
        <location filename="../../src/time/CLRRecurringController.cpp" line="183"/>
        <source>only on weekends </source>
        <translation>nur am Wochenende </translation>
    </message>
    <message>
        <location filename="../../src/time/CLRRecurringController.cpp" line="185"/>
        <source>only on weekdays </source>
        <translation>nur werktags </translation>
    </message>
    <message>
        <location filename="../../src/time/CLRRecurringController.cpp" line="186"/>
        <source>only on </source>
        <translation>nur </translation>
    </message>
</context>
<context>
    <name>CLRReportCommand</name>
    <message>
        <location filename="../../src/cli/CLRReportCommand.cpp" line="22"/>
        <source>Unknown report &quot;%1&quot;; one of: morning evening</source>
        <translation>Unbekannter Bericht „%1“; möglich sind: morning evening</translation>
    </message>
</context>
<context>
    <name>CLRSingleInstance</name>
    <message>
        <location filename="../../src/app/lifecycle/CLRSingleInstance.cpp" line="85"/>
        <source>Nivra cannot start: it could not open its lock %1, which keeps a second Nivra from working on the same tasks.</source>
        <translation>Nivra kann nicht starten: es konnte seine Sperrdatei %1 nicht öffnen, die ein zweites Nivra davon abhält, an denselben Aufgaben zu arbeiten.</translation>
    </message>
</context>
<context>
    <name>CLRSnoozeCommand</name>
    <message>
        <location filename="../../src/cli/CLRSnoozeCommand.cpp" line="24"/>
        <source>Give a snooze word or --at, one of them.</source>
        <translation>Gib ein Wort zum Verschieben oder --at an, eines von beiden.</translation>
    </message>
    <message>
        <location filename="../../src/cli/CLRSnoozeCommand.cpp" line="30"/>
        <source>Snoozed</source>
        <translation>Verschoben</translation>
    </message>
</context>
<context>
    <name>CLRSomedayValueTransformer</name>
    <message>
        <location filename="../../src/time/CLRSomedayValueTransformer.h" line="11"/>
        <source>months</source>
        <translation>Monate</translation>
    </message>
</context>
<context>
    <name>CLRSoundController</name>
    <message>
        <location filename="../../src/sound/CLRSoundController.cpp" line="52"/>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <location filename="../../src/sound/CLRSoundController.cpp" line="69"/>
        <source>Sound</source>
        <translation>Klang</translation>
    </message>
    <message>
        <location filename="../../src/sound/CLRSoundController.cpp" line="70"/>
        <source>Community Voices</source>
        <translation>Stimmen der Community</translation>
    </message>
    <message>
        <location filename="../../src/sound/CLRSoundController.cpp" line="71"/>
        <source>Community Voices and Sound</source>
        <translation>Stimmen der Community und Klang</translation>
    </message>
    <message>
        <location filename="../../src/sound/CLRSoundController.cpp" line="72"/>
        <source>Siri</source>
        <translation>Siri</translation>
    </message>
    <message>
        <location filename="../../src/sound/CLRSoundController.cpp" line="73"/>
        <source>Siri and Sound</source>
        <translation>Siri und Klang</translation>
    </message>
</context>
<context>
    <name>CLRStoreDamageDialog</name>
    <message>
        <location filename="../../src/app/lifecycle/CLRStoreDamageDialog.cpp" line="25"/>
        <source>There was an error creating or loading the application&apos;s saved data.</source>
        <translation>Beim Anlegen oder Laden der gespeicherten Daten ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <location filename="../../src/app/lifecycle/CLRStoreDamageDialog.cpp" line="31"/>
        <source>Keep It and Quit</source>
        <translation>Behalten und beenden</translation>
    </message>
    <message>
        <location filename="../../src/app/lifecycle/CLRStoreDamageDialog.cpp" line="31"/>
        <source>Keep Both and Quit</source>
        <translation>Beide behalten und beenden</translation>
    </message>
    <message>
        <location filename="../../src/app/lifecycle/CLRStoreDamageDialog.cpp" line="34"/>
        <source>Set the -wal File Aside and Open the Store</source>
        <translation>-wal-Datei beiseitelegen und Datenbank öffnen</translation>
    </message>
    <message>
        <location filename="../../src/app/lifecycle/CLRStoreDamageDialog.cpp" line="35"/>
        <source>Move It Aside and Start Empty</source>
        <translation>Beiseitelegen und leer beginnen</translation>
    </message>
</context>
<context>
    <name>CLRStoreFailure</name>
    <message>
        <location filename="../../src/model/CLRStoreFailure.cpp" line="75"/>
        <source>there is no store file.</source>
        <translation>es gibt keine Datenbankdatei.</translation>
    </message>
    <message>
        <location filename="../../src/model/CLRStoreFailure.cpp" line="77"/>
        <source>the file is empty (0 bytes); it was left as it is.</source>
        <translation>die Datei ist leer (0 Bytes); sie wurde unverändert gelassen.</translation>
    </message>
    <message>
        <location filename="../../src/model/CLRStoreFailure.cpp" line="80"/>
        <source>it is not a Nivra store, or its first page is damaged; it was left as it is.</source>
        <translation>sie ist keine Nivra-Datenbank, oder ihre erste Seite ist beschädigt; sie wurde unverändert gelassen.</translation>
    </message>
    <message>
        <location filename="../../src/model/CLRStoreFailure.cpp" line="82"/>
        <source>the file is damaged (%1); it was left as it is.</source>
        <translation>die Datei ist beschädigt (%1); sie wurde unverändert gelassen.</translation>
    </message>
    <message>
        <location filename="../../src/model/CLRStoreFailure.cpp" line="92"/>
        <source>it was written by a newer version of Nivra (%1).</source>
        <translation>sie wurde von einer neueren Nivra-Version geschrieben (%1).</translation>
    </message>
    <message>
        <location filename="../../src/model/CLRStoreFailure.cpp" line="94"/>
        <source>the file or its folder is read-only.</source>
        <translation>die Datei oder ihr Ordner ist schreibgeschützt.</translation>
    </message>
    <message>
        <location filename="../../src/model/CLRStoreFailure.cpp" line="96"/>
        <source>the disk is full.</source>
        <translation>der Datenträger ist voll.</translation>
    </message>
    <message>
        <location filename="../../src/model/CLRStoreFailure.cpp" line="99"/>
        <source>the store is busy: another program is writing to it.</source>
        <translation>die Datenbank ist belegt: ein anderes Programm schreibt gerade hinein.</translation>
    </message>
    <message>
        <location filename="../../src/model/CLRStoreFailure.cpp" line="98"/>
        <source>the store is busy: %1.</source>
        <translation>die Datenbank ist belegt: %1.</translation>
    </message>
    <message>
        <location filename="../../src/model/CLRStoreFailure.cpp" line="85"/>
        <source>its -wal file is not its own: %1; both were left as they are.</source>
        <translation>ihre -wal-Datei ist nicht ihre eigene: %1; beide wurden unverändert gelassen.</translation>
    </message>
    <message>
        <location filename="../../src/model/CLRStoreFailure.cpp" line="89"/>
        <source>its -wal file cannot be read without its -shm file, which cannot be made in a read-only folder; both were left as they are.</source>
        <translation>ihre -wal-Datei kann ohne ihre -shm-Datei nicht gelesen werden, und diese kann in einem schreibgeschützten Ordner nicht angelegt werden; beide wurden unverändert gelassen.</translation>
    </message>
    <message>
        <location filename="../../src/model/CLRStoreFailure.cpp" line="103"/>
        <source>an unknown error.</source>
        <translation>ein unbekannter Fehler.</translation>
    </message>
    <message>
        <location filename="../../src/model/CLRCoreDataController.cpp" line="149"/>
        <source>Nivra is checking it</source>
        <translation>Nivra prüft sie gerade</translation>
    </message>
    <message>
        <location filename="../../src/model/CLRCoreDataController.cpp" line="284"/>
        <location filename="../../src/model/CLRCoreDataController.cpp" line="434"/>
        <source>Nivra is saving</source>
        <translation>Nivra speichert gerade</translation>
    </message>
    <message>
        <location filename="../../src/model/CLRStoreCheck.cpp" line="76"/>
        <location filename="../../src/model/CLRWalCheck.cpp" line="49"/>
        <source>it belongs to another store</source>
        <translation>sie gehört zu einer anderen Datenbank</translation>
    </message>
    <message>
        <location filename="../../src/model/CLRWalCheck.cpp" line="61"/>
        <source>it holds changes that Nivra did not write (another program wrote to the store)</source>
        <translation>sie enthält Änderungen, die Nivra nicht geschrieben hat (ein anderes Programm hat in die Datenbank geschrieben)</translation>
    </message>
    <message>
        <location filename="../../src/model/CLRWalCheck.cpp" line="69"/>
        <source>its changes do not follow on from each other</source>
        <translation>ihre Änderungen schließen nicht aneinander an</translation>
    </message>
    <message>
        <location filename="../../src/model/CLRWalCheck.cpp" line="76"/>
        <source>it does not follow on from the store file (it comes from an older copy of the store, or from another copy)</source>
        <translation>sie schließt nicht an die Datenbankdatei an (sie stammt aus einer älteren oder einer anderen Kopie der Datenbank)</translation>
    </message>
</context>
<context>
    <name>CLRSyncCommand</name>
    <message>
        <location filename="../../src/cli/CLRSyncCommand.cpp" line="105"/>
        <source>--machine needs --server or --folder.</source>
        <translation>--machine braucht --server oder --folder.</translation>
    </message>
    <message>
        <location filename="../../src/cli/CLRSyncCommand.cpp" line="107"/>
        <source>--wipe and --check are for the app&apos;s preferences only.</source>
        <translation>--wipe und --check sind nur für die Einstellungen der App.</translation>
    </message>
    <message>
        <location filename="../../src/cli/CLRSyncCommand.cpp" line="112"/>
        <source>Give one of --lists and --reminders-from.</source>
        <translation>Gib eines von --lists und --reminders-from an.</translation>
    </message>
    <message>
        <location filename="../../src/cli/CLRSyncCommand.cpp" line="115"/>
        <source>--lists and --reminders-from use the sync server of the settings.</source>
        <translation>--lists und --reminders-from nutzen den Sync-Server aus den Einstellungen.</translation>
    </message>
    <message>
        <location filename="../../src/cli/CLRSyncCommand.cpp" line="117"/>
        <source>--reminders-from needs the address of a task list (see --lists).</source>
        <translation>--reminders-from braucht die Adresse einer Aufgabenliste (siehe --lists).</translation>
    </message>
    <message>
        <location filename="../../src/cli/CLRSyncCommand.cpp" line="122"/>
        <source>Give one of --server, --folder, --status and --off.</source>
        <translation>Gib eines von --server, --folder, --status und --off an.</translation>
    </message>
    <message>
        <location filename="../../src/cli/CLRSyncCommand.cpp" line="132"/>
        <source>&quot;%1&quot; is no server address.</source>
        <translation>„%1“ ist keine Serveradresse.</translation>
    </message>
    <message>
        <location filename="../../src/cli/CLRSyncCommand.cpp" line="134"/>
        <source>--server needs --user NAME.</source>
        <translation>--server braucht --user NAME.</translation>
    </message>
    <message>
        <location filename="../../src/cli/CLRSyncCommand.cpp" line="153"/>
        <source>Sync is off. The tasks on the server or in the folder are left as they are.</source>
        <translation>Sync ist aus. Die Aufgaben auf dem Server oder im Ordner bleiben, wie sie sind.</translation>
    </message>
    <message>
        <location filename="../../src/cli/CLRSyncCommand.cpp" line="164"/>
        <source>Sync is off; turn it on with --server URL --user NAME or --folder PATH.</source>
        <translation>Sync ist aus; schalte ihn mit --server URL --user NAME oder --folder PFAD ein.</translation>
    </message>
    <message>
        <location filename="../../src/cli/CLRSyncCommand.cpp" line="202"/>
        <source>Synced with %1: %2 received, %3 deleted here, %4 sent, %5 deleted there.</source>
        <translation>Mit %1 synchronisiert: %2 empfangen, %3 hier gelöscht, %4 gesendet, %5 dort gelöscht.</translation>
    </message>
    <message>
        <location filename="../../src/cli/CLRSyncCommand.cpp" line="209"/>
        <source>%1 items could not be read (see the log).</source>
        <translation>%1 Einträge konnten nicht gelesen werden (siehe Protokoll).</translation>
    </message>
    <message>
        <location filename="../../src/cli/CLRSyncCommand.cpp" line="222"/>
        <source>The CalDAV part of Nivra (nivra_sync.so) is missing; reinstall Nivra.</source>
        <translation>Der CalDAV-Teil von Nivra (nivra_sync.so) fehlt; installiere Nivra neu.</translation>
    </message>
    <message>
        <location filename="../../src/cli/CLRSyncCommand.cpp" line="237"/>
        <source>Sync has no server or folder; turn it on with --server or --folder.</source>
        <translation>Sync hat keinen Server und keinen Ordner; schalte ihn mit --server oder --folder ein.</translation>
    </message>
    <message>
        <location filename="../../src/cli/CLRSyncCommand.cpp" line="250"/>
        <source>The password could not be kept (%1); you will be asked again.</source>
        <translation>Das Passwort konnte nicht gespeichert werden (%1); du wirst erneut gefragt.</translation>
    </message>
    <message>
        <location filename="../../src/cli/CLRSyncCommand.cpp" line="268"/>
        <source>Password for %1 at %2: </source>
        <translation>Passwort für %1 auf %2: </translation>
    </message>
    <message>
        <location filename="../../src/cli/CLRSyncCommand.cpp" line="270"/>
        <source>No password is kept for %1.</source>
        <translation>Für %1 ist kein Passwort gespeichert.</translation>
    </message>
    <message>
        <location filename="../../src/cli/CLRSyncCommand.cpp" line="271"/>
        <source>No password for %1 at %2: none is kept (%3), no terminal to ask on, and %4 is not set.</source>
        <translation>Kein Passwort für %1 auf %2: keines gespeichert (%3), kein Terminal zum Fragen, und %4 ist nicht gesetzt.</translation>
    </message>
    <message>
        <location filename="../../src/cli/CLRSyncCommand.cpp" line="272"/>
        <source>none stored</source>
        <translation>keines gespeichert</translation>
    </message>
    <message>
        <location filename="../../src/cli/CLRSyncCommand.cpp" line="295"/>
        <source>Task lists are on a CalDAV server; sync here goes through a folder.</source>
        <translation>Aufgabenlisten liegen auf einem CalDAV-Server; Sync läuft hier über einen Ordner.</translation>
    </message>
    <message>
        <location filename="../../src/cli/CLRSyncCommand.cpp" line="331"/>
        <source>(synced)</source>
        <translation>(synchronisiert)</translation>
    </message>
    <message>
        <location filename="../../src/cli/CLRSyncCommand.cpp" line="345"/>
        <source>%1 is the task list Nivra syncs with; its items are your tasks already.</source>
        <translation>%1 ist die Aufgabenliste, mit der Nivra synchronisiert; ihre Einträge sind schon deine Aufgaben.</translation>
    </message>
    <message>
        <location filename="../../src/cli/CLRSyncCommand.cpp" line="353"/>
        <source>Reminders taken from %1: %2.</source>
        <translation>Übernommene Erinnerungen aus %1: %2.</translation>
    </message>
    <message>
        <location filename="../../src/cli/CLRSyncCommand.cpp" line="359"/>
        <source>Sync: off</source>
        <translation>Sync: aus</translation>
    </message>
    <message>
        <location filename="../../src/cli/CLRSyncCommand.cpp" line="362"/>
        <source>Sync: on</source>
        <translation>Sync: an</translation>
    </message>
    <message>
        <location filename="../../src/cli/CLRSyncCommand.cpp" line="364"/>
        <source>Folder: %1</source>
        <translation>Ordner: %1</translation>
    </message>
    <message>
        <location filename="../../src/cli/CLRSyncCommand.cpp" line="366"/>
        <source>Server: %1 (user %2)</source>
        <translation>Server: %1 (Benutzer %2)</translation>
    </message>
    <message>
        <location filename="../../src/cli/CLRSyncCommand.cpp" line="368"/>
        <source>Last sync: %1</source>
        <translation>Letzte Synchronisation: %1</translation>
    </message>
    <message>
        <location filename="../../src/cli/CLRSyncCommand.cpp" line="370"/>
        <source>never</source>
        <translation>nie</translation>
    </message>
</context>
<context>
    <name>CLRSyncEngine</name>
    <message>
        <location filename="../../src/sync/CLRSyncEngine.cpp" line="89"/>
        <location filename="../../src/sync/CLRSyncEngine.cpp" line="92"/>
        <source>Could not prepare the store %1 for sync.</source>
        <translation>Die Datenbank %1 konnte nicht für Sync vorbereitet werden.</translation>
    </message>
    <message>
        <location filename="../../src/sync/CLRSyncEngine.cpp" line="167"/>
        <location filename="../../src/sync/CLRSyncEngine.cpp" line="389"/>
        <location filename="../../src/sync/CLRSyncEngine.cpp" line="421"/>
        <source>Could not note the sync in the store %1.</source>
        <translation>Die Synchronisation konnte nicht in der Datenbank %1 vermerkt werden.</translation>
    </message>
    <message>
        <location filename="../../src/sync/CLRSyncEngine.cpp" line="379"/>
        <source>Could not save to %1: %2</source>
        <translation>Speichern in %1 fehlgeschlagen: %2</translation>
    </message>
</context>
<context>
    <name>CLRSyncPassword</name>
    <message>
        <location filename="../../src/sync/caldav/CLRSyncPassword.cpp" line="51"/>
        <source>No keyring is available on this desktop.</source>
        <translation>Auf diesem Desktop ist kein Schlüsselbund verfügbar.</translation>
    </message>
    <message>
        <location filename="../../src/sync/caldav/CLRSyncPassword.cpp" line="84"/>
        <source>The keyring failed: %1</source>
        <translation>Der Schlüsselbund meldet einen Fehler: %1</translation>
    </message>
</context>
<context>
    <name>CLRTaskDump</name>
    <message>
        <location filename="../../src/model/CLRTaskDump.cpp" line="117"/>
        <source>Task %1 of the dump: %2</source>
        <translation>Aufgabe %1 der Sicherung: %2</translation>
    </message>
    <message>
        <location filename="../../src/model/CLRTaskDump.cpp" line="127"/>
        <source>&quot;%1&quot; must be %2 or more.</source>
        <translation>„%1“ muss mindestens %2 sein.</translation>
    </message>
    <message>
        <location filename="../../src/model/CLRTaskDump.cpp" line="128"/>
        <source>&quot;%1&quot; must be from %2 to %3.</source>
        <translation>„%1“ muss zwischen %2 und %3 liegen.</translation>
    </message>
    <message>
        <location filename="../../src/model/CLRTaskDump.cpp" line="140"/>
        <source>&quot;%1&quot; is not an ISO 8601 date.</source>
        <translation>„%1“ ist kein Datum nach ISO 8601.</translation>
    </message>
    <message>
        <location filename="../../src/model/CLRTaskDump.cpp" line="143"/>
        <source>&quot;%1&quot; has no UTC offset (such as 2026-03-10T18:00:00+01:00).</source>
        <translation>„%1“ hat keinen UTC-Versatz (etwa 2026-03-10T18:00:00+01:00).</translation>
    </message>
    <message>
        <location filename="../../src/model/CLRTaskDump.cpp" line="145"/>
        <source>&quot;%1&quot; lies outside %2.</source>
        <translation>„%1“ liegt außerhalb von %2.</translation>
    </message>
    <message>
        <location filename="../../src/model/CLRTaskDump.cpp" line="168"/>
        <source>&quot;%1&quot; is not an identifier (1 to %2 characters, no spaces or control characters).</source>
        <translation>„%1“ ist keine Kennung (1 bis %2 Zeichen, keine Leer- oder Steuerzeichen).</translation>
    </message>
    <message>
        <location filename="../../src/model/CLRTaskDump.cpp" line="163"/>
        <source>&quot;%1&quot; holds a NUL character.</source>
        <translation>„%1“ enthält ein NUL-Zeichen.</translation>
    </message>
    <message>
        <location filename="../../src/model/CLRTaskDump.cpp" line="179"/>
        <source>&quot;%1&quot; is not a whole number.</source>
        <translation>„%1“ ist keine ganze Zahl.</translation>
    </message>
    <message>
        <location filename="../../src/model/CLRTaskDump.cpp" line="193"/>
        <source>&quot;%1&quot; has the wrong type.</source>
        <translation>„%1“ hat den falschen Typ.</translation>
    </message>
    <message>
        <location filename="../../src/model/CLRTaskDump.cpp" line="259"/>
        <source>&quot;%1&quot; differs only in case from the task &quot;%2&quot; of the store.</source>
        <translation>„%1“ unterscheidet sich von der Aufgabe „%2“ der Datenbank nur in der Groß-/Kleinschreibung.</translation>
    </message>
    <message>
        <location filename="../../src/model/CLRTaskDump.cpp" line="265"/>
        <source>&quot;%1&quot; names no task: %2.</source>
        <translation>„%1“ nennt keine Aufgabe: %2.</translation>
    </message>
    <message>
        <location filename="../../src/model/CLRTaskDump.cpp" line="315"/>
        <source>its parents lead back to itself.</source>
        <translation>ihre übergeordneten Aufgaben führen zu ihr selbst zurück.</translation>
    </message>
    <message>
        <location filename="../../src/model/CLRTaskDump.cpp" line="512"/>
        <source>The dump is not JSON: %1 (at byte %2).</source>
        <translation>Die Sicherung ist kein JSON: %1 (bei Byte %2).</translation>
    </message>
    <message>
        <location filename="../../src/model/CLRTaskDump.cpp" line="379"/>
        <source>The dump must be an object with &quot;version&quot;: 1 and a &quot;tasks&quot; array.</source>
        <translation>Die Sicherung muss ein Objekt mit &quot;version&quot;: 1 und einem Array &quot;tasks&quot; sein.</translation>
    </message>
    <message>
        <location filename="../../src/model/CLRTaskDump.cpp" line="427"/>
        <source>not an object.</source>
        <translation>kein Objekt.</translation>
    </message>
    <message>
        <location filename="../../src/model/CLRTaskDump.cpp" line="439"/>
        <source>unknown field &quot;%1&quot;.</source>
        <translation>unbekanntes Feld „%1“.</translation>
    </message>
    <message>
        <location filename="../../src/model/CLRTaskDump.cpp" line="445"/>
        <source>no &quot;uniqueIdentifier&quot;.</source>
        <translation>kein „uniqueIdentifier“.</translation>
    </message>
    <message>
        <location filename="../../src/model/CLRTaskDump.cpp" line="451"/>
        <source>&quot;%1&quot; appears twice.</source>
        <translation>„%1“ kommt doppelt vor.</translation>
    </message>
    <message>
        <location filename="../../src/model/CLRTaskDump.cpp" line="452"/>
        <source>&quot;%1&quot; differs only in case from &quot;%2&quot;.</source>
        <translation>„%1“ unterscheidet sich von „%2“ nur in der Groß-/Kleinschreibung.</translation>
    </message>
    <message>
        <location filename="../../src/model/CLRTaskDump.cpp" line="638"/>
        <source>The store did not take the tasks: %1</source>
        <translation>Die Datenbank hat die Aufgaben nicht angenommen: %1</translation>
    </message>
</context>
<context>
    <name>CLRTaskNotificationsController</name>
    <message>
        <location filename="../../src/notifications/CLRTaskNotificationsController.cpp" line="112"/>
        <source>%1 and %2 items more</source>
        <translation>%1 und %2 weitere</translation>
    </message>
</context>
<context>
    <name>CLRTaskOperationCommand</name>
    <message>
        <location filename="../../src/cli/CLRTaskOperationCommand.cpp" line="25"/>
        <source>Completed</source>
        <translation>Abgehakt</translation>
    </message>
    <message>
        <location filename="../../src/cli/CLRTaskOperationCommand.cpp" line="27"/>
        <source>Moved to Organize</source>
        <translation>In die Listen verschoben</translation>
    </message>
    <message>
        <location filename="../../src/cli/CLRTaskOperationCommand.cpp" line="32"/>
        <source>Removed</source>
        <translation>Entfernt</translation>
    </message>
</context>
<context>
    <name>CLRTaskOutlineModel</name>
    <message>
        <location filename="../../src/app/outline/CLRTaskOutlineModel.cpp" line="523"/>
        <source>important</source>
        <translation>wichtig</translation>
    </message>
    <message>
        <location filename="../../src/app/outline/CLRTaskOutlineModel.cpp" line="525"/>
        <source>completed</source>
        <translation>erledigt</translation>
    </message>
    <message>
        <location filename="../../src/app/outline/CLRTaskOutlineModel.cpp" line="527"/>
        <source>habit</source>
        <translation>Gewohnheit</translation>
    </message>
    <message>
        <location filename="../../src/app/outline/CLRTaskOutlineModel.cpp" line="539"/>
        <source>1 subtask</source>
        <translation>1 Unteraufgabe</translation>
    </message>
    <message>
        <location filename="../../src/app/outline/CLRTaskOutlineModel.cpp" line="541"/>
        <source>%1 subtasks</source>
        <translation>%1 Unteraufgaben</translation>
    </message>
</context>
<context>
    <name>CLRTimeController</name>
    <message>
        <location filename="../../src/time/CLRDoDateLabels.cpp" line="29"/>
        <location filename="../../src/time/CLRTimeController.cpp" line="62"/>
        <source>Later this month</source>
        <translation>Später diesen Monat</translation>
    </message>
    <message>
        <location filename="../../src/time/CLRDoDateLabels.cpp" line="30"/>
        <location filename="../../src/time/CLRTimeController.cpp" line="63"/>
        <source>Later this year</source>
        <translation>Später dieses Jahr</translation>
    </message>
    <message>
        <location filename="../../src/time/CLRDoneDateLabels.cpp" line="21"/>
        <source>2 days ago</source>
        <translation>Vorgestern</translation>
    </message>
    <message>
        <location filename="../../src/time/CLRDoneDateLabels.cpp" line="22"/>
        <source>Yesterday</source>
        <translation>Gestern</translation>
    </message>
    <message>
        <location filename="../../src/time/CLRDoneDateLabels.cpp" line="23"/>
        <source>Done Today</source>
        <translation>Heute erledigt</translation>
    </message>
    <message>
        <location filename="../../src/time/CLRTimeController.cpp" line="20"/>
        <location filename="../../src/time/CLRTimeController.cpp" line="44"/>
        <source>Do now</source>
        <translation>Jetzt erledigen</translation>
    </message>
    <message>
        <location filename="../../src/time/CLRTimeController.cpp" line="21"/>
        <location filename="../../src/time/CLRTimeController.cpp" line="45"/>
        <source>Very soon</source>
        <translation>Gleich</translation>
    </message>
    <message>
        <location filename="../../src/time/CLRTimeController.cpp" line="22"/>
        <location filename="../../src/time/CLRTimeController.cpp" line="46"/>
        <source>In one hour</source>
        <translation>In einer Stunde</translation>
    </message>
    <message>
        <location filename="../../src/time/CLRTimeController.cpp" line="23"/>
        <location filename="../../src/time/CLRTimeController.cpp" line="47"/>
        <source>Later Today</source>
        <translation>Später heute</translation>
    </message>
    <message>
        <location filename="../../src/time/CLRTimeController.cpp" line="24"/>
        <location filename="../../src/time/CLRTimeController.cpp" line="50"/>
        <source>Afternoon</source>
        <translation>Nachmittag</translation>
    </message>
    <message>
        <location filename="../../src/time/CLRTimeController.cpp" line="25"/>
        <location filename="../../src/time/CLRTimeController.cpp" line="53"/>
        <source>Evening</source>
        <translation>Abend</translation>
    </message>
    <message>
        <location filename="../../src/time/CLRTimeController.cpp" line="26"/>
        <location filename="../../src/time/CLRTimeController.cpp" line="54"/>
        <location filename="../../src/time/CLRTimeController.cpp" line="270"/>
        <source>Tomorrow</source>
        <translation>Morgen</translation>
    </message>
    <message>
        <location filename="../../src/time/CLRTimeController.cpp" line="27"/>
        <location filename="../../src/time/CLRTimeController.cpp" line="57"/>
        <source>Later this weekend</source>
        <translation>Später am Wochenende</translation>
    </message>
    <message>
        <location filename="../../src/time/CLRTimeController.cpp" line="28"/>
        <location filename="../../src/time/CLRTimeController.cpp" line="59"/>
        <source>Later this week</source>
        <translation>Später diese Woche</translation>
    </message>
    <message>
        <location filename="../../src/time/CLRTimeController.cpp" line="29"/>
        <location filename="../../src/time/CLRTimeController.cpp" line="56"/>
        <source>Weekend</source>
        <translation>Wochenende</translation>
    </message>
    <message>
        <location filename="../../src/time/CLRTimeController.cpp" line="30"/>
        <location filename="../../src/time/CLRTimeController.cpp" line="58"/>
        <source>Next Week</source>
        <translation>Nächste Woche</translation>
    </message>
    <message>
        <location filename="../../src/time/CLRTimeController.cpp" line="31"/>
        <location filename="../../src/time/CLRTimeController.cpp" line="60"/>
        <source>Next Month</source>
        <translation>Nächsten Monat</translation>
    </message>
    <message>
        <location filename="../../src/time/CLRTimeController.cpp" line="32"/>
        <location filename="../../src/time/CLRTimeController.cpp" line="61"/>
        <source>Someday</source>
        <translation>Irgendwann</translation>
    </message>
    <message>
        <location filename="../../src/time/CLRTimeController.cpp" line="48"/>
        <source>Tomorrow Afternoon</source>
        <translation>Morgen Nachmittag</translation>
    </message>
    <message>
        <location filename="../../src/time/CLRTimeController.cpp" line="49"/>
        <source>This Afternoon</source>
        <translation>Heute Nachmittag</translation>
    </message>
    <message>
        <location filename="../../src/time/CLRTimeController.cpp" line="51"/>
        <source>Tomorrow Evening</source>
        <translation>Morgen Abend</translation>
    </message>
    <message>
        <location filename="../../src/time/CLRTimeController.cpp" line="52"/>
        <source>This Evening</source>
        <translation>Heute Abend</translation>
    </message>
    <message>
        <location filename="../../src/time/CLRTimeController.cpp" line="55"/>
        <location filename="../../src/time/CLRTimeController.cpp" line="241"/>
        <source>Next Weekend</source>
        <translation>Nächstes Wochenende</translation>
    </message>
    <message>
        <location filename="../../src/time/CLRTimeController.cpp" line="268"/>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
</context>
<context>
    <name>CLRUndoManager</name>
    <message>
        <location filename="../../src/model/CLRUndoManager.cpp" line="139"/>
        <source>Can&apos;t undo: the task changed elsewhere</source>
        <translation>Rückgängig nicht möglich: die Aufgabe wurde anderswo geändert</translation>
    </message>
    <message>
        <location filename="../../src/model/CLRUndoManager.cpp" line="140"/>
        <source>Can&apos;t redo: the task changed elsewhere</source>
        <translation>Wiederholen nicht möglich: die Aufgabe wurde anderswo geändert</translation>
    </message>
</context>
<context>
    <name>CLRVTodoReader</name>
    <message>
        <location filename="../../src/ical/CLRVTodoReader.cpp" line="84"/>
        <location filename="../../src/ical/CLRVTodoReader.cpp" line="90"/>
        <source>Item %1: %2</source>
        <translation>Eintrag %1: %2</translation>
    </message>
    <message>
        <location filename="../../src/ical/CLRVTodoReader.cpp" line="101"/>
        <location filename="../../src/ical/CLRVTodoReader.cpp" line="298"/>
        <source>a line is malformed: %1</source>
        <translation>eine Zeile ist fehlerhaft: %1</translation>
    </message>
    <message>
        <location filename="../../src/ical/CLRVTodoReader.cpp" line="151"/>
        <source>%1 is not a date Nivra can hold.</source>
        <translation>%1 ist kein Datum, das Nivra speichern kann.</translation>
    </message>
    <message>
        <location filename="../../src/ical/CLRVTodoReader.cpp" line="124"/>
        <source>%1 names the time zone &quot;%2&quot;, which is unknown; it was read as local time.</source>
        <translation>%1 nennt die unbekannte Zeitzone „%2“; die Zeit wurde als Ortszeit gelesen.</translation>
    </message>
    <message>
        <location filename="../../src/ical/CLRVTodoReader.cpp" line="190"/>
        <source>%1 has a value out of range: %2</source>
        <translation>%1 hat einen Wert außerhalb des Bereichs: %2</translation>
    </message>
    <message>
        <location filename="../../src/ical/CLRVTodoReader.cpp" line="250"/>
        <source>A task (VTODO) has no UID.</source>
        <translation>Eine Aufgabe (VTODO) hat keine UID.</translation>
    </message>
    <message>
        <location filename="../../src/ical/CLRVTodoReader.cpp" line="313"/>
        <source>a related UID cannot be kept: %1</source>
        <translation>eine verknüpfte UID kann nicht übernommen werden: %1</translation>
    </message>
    <message>
        <location filename="../../src/ical/CLRVTodoReader.cpp" line="368"/>
        <source>This is not iCalendar data.</source>
        <translation>Das sind keine iCalendar-Daten.</translation>
    </message>
    <message>
        <location filename="../../src/ical/CLRVTodoReader.cpp" line="370"/>
        <source>The text is not valid UTF-8: its invalid bytes were read as U+FFFD.</source>
        <translation>Der Text ist kein gültiges UTF-8: die ungültigen Bytes wurden als U+FFFD gelesen.</translation>
    </message>
</context>
<context>
    <name>CLRVdirFileSystem</name>
    <message>
        <location filename="../../src/sync/CLRVdirFileSystem.cpp" line="41"/>
        <location filename="../../src/sync/CLRVdirFileSystem.cpp" line="53"/>
        <source>The sync folder %1 is gone.</source>
        <translation>Der Sync-Ordner %1 ist verschwunden.</translation>
    </message>
    <message>
        <location filename="../../src/sync/CLRVdirFileSystem.cpp" line="44"/>
        <source>Cannot make the sync folder %1.</source>
        <translation>Der Sync-Ordner %1 kann nicht angelegt werden.</translation>
    </message>
    <message>
        <location filename="../../src/sync/CLRVdirFileSystem.cpp" line="88"/>
        <location filename="../../src/sync/CLRVdirFileSystem.cpp" line="104"/>
        <source>%1 changed meanwhile.</source>
        <translation>%1 wurde inzwischen geändert.</translation>
    </message>
    <message>
        <location filename="../../src/sync/CLRVdirFileSystem.cpp" line="93"/>
        <source>Cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <location filename="../../src/sync/CLRVdirFileSystem.cpp" line="109"/>
        <source>Cannot remove %1: %2</source>
        <translation>%1 kann nicht entfernt werden: %2</translation>
    </message>
    <message>
        <location filename="../../src/sync/CLRVdirFileSystem.cpp" line="118"/>
        <source>Cannot remove %1.</source>
        <translation>%1 kann nicht entfernt werden.</translation>
    </message>
    <message>
        <location filename="../../src/sync/CLRVdirFileSystem.cpp" line="126"/>
        <source>&quot;%1&quot; is no item name.</source>
        <translation>„%1“ ist kein Name eines Eintrags.</translation>
    </message>
</context>
<context>
    <name>CLRWeekdayValueTransformer</name>
    <message>
        <location filename="../../src/time/CLRWeekdayValueTransformer.h" line="14"/>
        <source>Sunday</source>
        <translation>Sonntag</translation>
    </message>
    <message>
        <location filename="../../src/time/CLRWeekdayValueTransformer.h" line="15"/>
        <source>Monday</source>
        <translation>Montag</translation>
    </message>
    <message>
        <location filename="../../src/time/CLRWeekdayValueTransformer.h" line="16"/>
        <source>Tuesday</source>
        <translation>Dienstag</translation>
    </message>
    <message>
        <location filename="../../src/time/CLRWeekdayValueTransformer.h" line="17"/>
        <source>Wednesday</source>
        <translation>Mittwoch</translation>
    </message>
    <message>
        <location filename="../../src/time/CLRWeekdayValueTransformer.h" line="18"/>
        <source>Thursday</source>
        <translation>Donnerstag</translation>
    </message>
    <message>
        <location filename="../../src/time/CLRWeekdayValueTransformer.h" line="19"/>
        <source>Friday</source>
        <translation>Freitag</translation>
    </message>
    <message>
        <location filename="../../src/time/CLRWeekdayValueTransformer.h" line="20"/>
        <source>Saturday</source>
        <translation>Samstag</translation>
    </message>
</context>
<context>
    <name>CLRWelcomeViewController</name>
    <message>
        <location filename="../../src/welcome/CLRWelcomeViewController.cpp" line="44"/>
        <source>Nivra %1 (%2) %3</source>
        <translation>Nivra %1 (%2) %3</translation>
    </message>
    <message>
        <location filename="../../src/welcome/CLRWelcomeViewController.cpp" line="44"/>
        <source>release notes</source>
        <translation>Versionshinweise</translation>
    </message>
    <message>
        <location filename="../../src/welcome/CLRWelcomeViewController.cpp" line="45"/>
        <source>Don&apos;t show this again</source>
        <translation>Nicht mehr anzeigen</translation>
    </message>
    <message>
        <location filename="../../src/welcome/CLRWelcomeViewController.cpp" line="49"/>
        <source>Welcome to Nivra</source>
        <translation>Willkommen bei Nivra</translation>
    </message>
    <message>
        <location filename="../../src/welcome/CLRWelcomeViewController.cpp" line="63"/>
        <source>Release notes</source>
        <translation>Versionshinweise</translation>
    </message>
    <message>
        <location filename="../../src/welcome/CLRWelcomeViewController.cpp" line="65"/>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
</context>
<context>
    <name>LinuxNotificationCenter</name>
    <message>
        <location filename="../../src/platform/linux/LinuxNotificationCenter.cpp" line="162"/>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
</context>
<context>
    <name>NivraApplication</name>
    <message>
        <location filename="../../src/app/NivraApplication.cpp" line="36"/>
        <source>A calm, keyboard-first to-do list.</source>
        <translation>Eine ruhige Aufgabenliste, ganz für die Tastatur gemacht.</translation>
    </message>
    <message>
        <location filename="../../src/app/NivraApplication.cpp" line="41"/>
        <source>Start in the tray without showing the window.</source>
        <translation>Im Systembereich starten, ohne das Fenster zu zeigen.</translation>
    </message>
    <message>
        <location filename="../../src/app/NivraApplication.cpp" line="45"/>
        <source>Show the window with a new task to type.</source>
        <translation>Das Fenster mit einer neuen Aufgabe zum Tippen zeigen.</translation>
    </message>
</context>
<context>
    <name>TaskCommands</name>
    <message>
        <location filename="../../src/app/commands/TaskCommands.cpp" line="78"/>
        <location filename="../../src/app/commands/TaskCommands.cpp" line="78"/>
        <source>New Task</source>
        <translation>Neue Aufgabe</translation>
    </message>
    <message>
        <location filename="../../src/app/commands/TaskCommands.cpp" line="92"/>
        <location filename="../../src/app/commands/TaskCommands.cpp" line="92"/>
        <source>New Subtask</source>
        <translation>Neue Unteraufgabe</translation>
    </message>
    <message>
        <location filename="../../src/app/commands/TaskCommands.cpp" line="110"/>
        <location filename="../../src/app/commands/TaskCommands.cpp" line="110"/>
        <source>Complete</source>
        <translation>Abhaken</translation>
    </message>
    <message>
        <location filename="../../src/app/commands/TaskCommands.cpp" line="111"/>
        <source>Completed!</source>
        <translation>Erledigt!</translation>
    </message>
    <message>
        <location filename="../../src/app/commands/TaskCommands.cpp" line="127"/>
        <source>Delete Task</source>
        <translation>Aufgabe löschen</translation>
    </message>
    <message>
        <location filename="../../src/app/commands/TaskCommands.cpp" line="128"/>
        <source>Do you really want to delete: %1?</source>
        <translation>Wirklich löschen: %1?</translation>
    </message>
    <message>
        <location filename="../../src/app/commands/TaskCommands.cpp" line="133"/>
        <source>Its subtasks go with it. %1 brings them all back.</source>
        <translation>Ihre Unteraufgaben werden mitgelöscht. %1 holt alle zurück.</translation>
    </message>
    <message>
        <location filename="../../src/app/commands/TaskCommands.cpp" line="134"/>
        <source>%1 brings it back.</source>
        <translation>%1 holt sie zurück.</translation>
    </message>
    <message>
        <location filename="../../src/app/commands/TaskCommands.cpp" line="135"/>
        <location filename="../../src/app/commands/TaskCommands.cpp" line="135"/>
        <location filename="../../src/app/commands/TaskCommands.cpp" line="135"/>
        <location filename="../../src/app/commands/TaskCommands.cpp" line="135"/>
        <location filename="../../src/app/commands/TaskCommands.cpp" line="135"/>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <location filename="../../src/app/commands/TaskCommands.cpp" line="136"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location filename="../../src/app/commands/TaskCommands.cpp" line="172"/>
        <location filename="../../src/app/commands/TaskCommands.cpp" line="172"/>
        <source>Move to Organize</source>
        <translation>In die Listen verschieben</translation>
    </message>
    <message>
        <location filename="../../src/app/commands/TaskCommands.cpp" line="182"/>
        <location filename="../../src/app/commands/TaskCommands.cpp" line="182"/>
        <source>Snooze</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <location filename="../../src/app/commands/TaskCommands.cpp" line="193"/>
        <location filename="../../src/app/commands/TaskCommands.cpp" line="193"/>
        <source>Indent</source>
        <translation>Einrücken</translation>
    </message>
    <message>
        <location filename="../../src/app/commands/TaskCommands.cpp" line="210"/>
        <location filename="../../src/app/commands/TaskCommands.cpp" line="210"/>
        <source>Outdent</source>
        <translation>Ausrücken</translation>
    </message>
    <message>
        <location filename="../../src/app/commands/TaskCommands.cpp" line="246"/>
        <location filename="../../src/app/commands/TaskCommands.cpp" line="246"/>
        <source>Move Up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <location filename="../../src/app/commands/TaskCommands.cpp" line="246"/>
        <location filename="../../src/app/commands/TaskCommands.cpp" line="246"/>
        <source>Move Down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <location filename="../../src/app/commands/TaskCommands.cpp" line="254"/>
        <location filename="../../src/app/commands/TaskCommands.cpp" line="254"/>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <location filename="../../src/app/commands/TaskCommands.cpp" line="261"/>
        <location filename="../../src/app/commands/TaskCommands.cpp" line="261"/>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <location filename="../../src/app/commands/TaskCommands.cpp" line="306"/>
        <source>Undone for “%1”</source>
        <translation>Rückgängig gemacht für „%1“</translation>
    </message>
    <message>
        <location filename="../../src/app/commands/TaskCommands.cpp" line="306"/>
        <source>Redone for “%1”</source>
        <translation>Wiederholt für „%1“</translation>
    </message>
    <message>
        <location filename="../../src/app/commands/TaskCommands.cpp" line="307"/>
        <source>%1 undone for “%2”</source>
        <translation>%1 rückgängig gemacht für „%2“</translation>
    </message>
    <message>
        <location filename="../../src/app/commands/TaskCommands.cpp" line="307"/>
        <source>%1 redone for “%2”</source>
        <translation>%1 wiederholt für „%2“</translation>
    </message>
    <message>
        <location filename="../../src/app/commands/TaskCommands.cpp" line="353"/>
        <location filename="../../src/app/commands/TaskCommands.cpp" line="353"/>
        <source>No tasks so far back in time!</source>
        <translation>So weit zurück gibt es keine Aufgaben!</translation>
    </message>
    <message>
        <location filename="../../src/app/commands/TaskCommands.cpp" line="357"/>
        <source>Hey! Our machine tells us you tried to go too far back in time. It didn&apos;t collect enough data. We will try to travel as far as possible though!</source>
        <translation>Hoppla! Unsere Zeitmaschine meldet, dass du zu weit zurückreisen wolltest. So alte Daten hat sie nicht gesammelt. Wir reisen trotzdem so weit zurück wie möglich!</translation>
    </message>
    <message>
        <location filename="../../src/app/commands/TaskCommands.cpp" line="359"/>
        <source>No, I&apos;m fine</source>
        <translation>Nein, danke</translation>
    </message>
    <message>
        <location filename="../../src/app/commands/TaskCommands.cpp" line="360"/>
        <source>Okay!</source>
        <translation>Okay!</translation>
    </message>
</context>
</TS>
