<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>FitCommand</name>
    <message numerus="yes">
        <source>%1 holds %n audio tracks: give %2 once for all of them or once for each</source>
        <extracomment>%1 is the file, quoted, and %2 the option, as it is typed.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SettingsMessages</name>
    <message numerus="yes">
        <source>Lines %1 of %2 do not read as a number: the defaults are used there, and it is kept as %3 before it is next saved.</source>
        <extracomment>%1 is the list of the lines&apos; numbers, whose count chooses the form; %2 is the file, %3 the backup&apos;s name.</extracomment>
        <translation>
            <numerusform>Line %1 of %2 does not read as a number: the defaults are used there, and it is kept as %3 before it is next saved.</numerusform>
            <numerusform>Lines %1 of %2 do not read as a number: the defaults are used there, and it is kept as %3 before it is next saved.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Lines %2 of %1 do not read: the Fit to Size window takes its defaults there, and the file is kept as %3 before it is next saved.</source>
        <extracomment>%1 is the file, %2 the numbers of its lines, whose count chooses the form; %3 the backup&apos;s name.</extracomment>
        <translation>
            <numerusform>Line %2 of %1 does not read: the Fit to Size window takes its defaults there, and the file is kept as %3 before it is next saved.</numerusform>
            <numerusform>Lines %2 of %1 do not read: the Fit to Size window takes its defaults there, and the file is kept as %3 before it is next saved.</numerusform>
        </translation>
    </message>
</context>
</TS>
