<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AVISplit</name>
    <message>
        <source>*For DivX without  scene detection*</source>
        <comment>KeyframeNote</comment>
        <translation>*Für DivX ohne Szenenerkennung*</translation>
    </message>
    <message>
        <source>AVI Size (MB)</source>
        <comment>AVIsize</comment>
        <translation>AVI-Größe (MB)</translation>
    </message>
    <message>
        <source>AVI Size (MB):</source>
        <comment>AVIsizeCaption</comment>
        <translation>AVI-Größe (MB):</translation>
    </message>
    <message>
        <source>Brevolt : AVI Splitting Calc</source>
        <translation>Brevolt : AVI-Split-Rechner</translation>
    </message>
    <message>
        <source>DVD/Codec Settings</source>
        <comment>CodecSettingsFrame</comment>
        <translation>DVD-/Codec-Einstellungen</translation>
    </message>
    <message>
        <source>Duration hours</source>
        <comment>Time1</comment>
        <translation>Dauer in Stunden</translation>
    </message>
    <message>
        <source>Duration minutes</source>
        <comment>Time2</comment>
        <translation>Dauer in Minuten</translation>
    </message>
    <message>
        <source>Duration seconds</source>
        <comment>Time3</comment>
        <translation>Dauer in Sekunden</translation>
    </message>
    <message>
        <source>Duration:</source>
        <comment>DurationCaption</comment>
        <translation>Dauer:</translation>
    </message>
    <message>
        <source>General Settings</source>
        <comment>GeneralSettingsFrame</comment>
        <translation>Allgemeine Einstellungen</translation>
    </message>
    <message>
        <source>Keyframe every (sec)</source>
        <comment>KeyFs</comment>
        <translation>Keyframe-Abstand (Sekunden)</translation>
    </message>
    <message>
        <source>Keyframe every:</source>
        <comment>KeyFsCaption</comment>
        <translation>Keyframe alle:</translation>
    </message>
    <message>
        <source>Keyframes</source>
        <comment>KeyFr</comment>
        <translation>Keyframes</translation>
    </message>
    <message>
        <source>Keyframes:</source>
        <comment>KeyFrCaption</comment>
        <translation>Keyframes:</translation>
    </message>
    <message>
        <source>NTSC 23.976</source>
        <comment>System</comment>
        <translation>NTSC 23.976</translation>
    </message>
    <message>
        <source>NTSC 29.97</source>
        <comment>System</comment>
        <translation>NTSC 29.97</translation>
    </message>
    <message>
        <source>No. of Segments:</source>
        <comment>SegsCaption</comment>
        <translation>Anzahl Segmente:</translation>
    </message>
    <message>
        <source>No:</source>
        <comment>TableNoCaption</comment>
        <translation>Nr.:</translation>
    </message>
    <message>
        <source>PAL</source>
        <comment>System</comment>
        <translation>PAL</translation>
    </message>
    <message>
        <source>Segment</source>
        <comment>TableSegmentCaption</comment>
        <translation>Segment</translation>
    </message>
    <message>
        <source>Segment 1 second selection end</source>
        <comment>SetF</comment>
        <translation>Segment 1, Ende der zweiten Auswahl</translation>
    </message>
    <message>
        <source>Segment 1 second selection start</source>
        <comment>SetF</comment>
        <translation>Segment 1, Beginn der zweiten Auswahl</translation>
    </message>
    <message>
        <source>Segment 1 size (MB)</source>
        <comment>Size1</comment>
        <translation>Größe von Segment 1 (MB)</translation>
    </message>
    <message>
        <source>Segment 2 first selection end</source>
        <comment>SetF</comment>
        <translation>Segment 2, Ende der ersten Auswahl</translation>
    </message>
    <message>
        <source>Segment 2 first selection start</source>
        <comment>SetF</comment>
        <translation>Segment 2, Beginn der ersten Auswahl</translation>
    </message>
    <message>
        <source>Segment 2 second selection end</source>
        <comment>SetF</comment>
        <translation>Segment 2, Ende der zweiten Auswahl</translation>
    </message>
    <message>
        <source>Segment 2 second selection start</source>
        <comment>SetF</comment>
        <translation>Segment 2, Beginn der zweiten Auswahl</translation>
    </message>
    <message>
        <source>Segment 2 size (MB)</source>
        <comment>Size2</comment>
        <translation>Größe von Segment 2 (MB)</translation>
    </message>
    <message>
        <source>Segment 3 first selection end</source>
        <comment>SetF</comment>
        <translation>Segment 3, Ende der ersten Auswahl</translation>
    </message>
    <message>
        <source>Segment 3 first selection start</source>
        <comment>SetF</comment>
        <translation>Segment 3, Beginn der ersten Auswahl</translation>
    </message>
    <message>
        <source>Segment 3 size (MB)</source>
        <comment>Size3</comment>
        <translation>Größe von Segment 3 (MB)</translation>
    </message>
    <message>
        <source>Segment No:</source>
        <comment>SegmentNoCaption</comment>
        <translation>Segment-Nr.:</translation>
    </message>
    <message>
        <source>Select and DELETE indicated frame ranges:</source>
        <comment>DeleteRangesCaption</comment>
        <translation>Diese Frame-Bereiche auswählen und LÖSCHEN:</translation>
    </message>
    <message>
        <source>Selection End</source>
        <comment>FirstEndCaption</comment>
        <translation>Auswahlende</translation>
    </message>
    <message>
        <source>Selection End</source>
        <comment>SecondEndCaption</comment>
        <translation>Auswahlende</translation>
    </message>
    <message>
        <source>Selection Start</source>
        <comment>FirstStartCaption</comment>
        <translation>Auswahlbeginn</translation>
    </message>
    <message>
        <source>Selection Start</source>
        <comment>SecondStartCaption</comment>
        <translation>Auswahlbeginn</translation>
    </message>
    <message>
        <source>Size (MB):</source>
        <comment>SizeCaption</comment>
        <translation>Größe (MB):</translation>
    </message>
    <message>
        <source>System:</source>
        <comment>SystemCaption</comment>
        <translation>System:</translation>
    </message>
    <message>
        <source>Total Frames</source>
        <comment>Frames</comment>
        <translation>Frames gesamt</translation>
    </message>
    <message>
        <source>Total Frames:</source>
        <comment>FramesCaption</comment>
        <translation>Frames gesamt:</translation>
    </message>
    <message>
        <source>h</source>
        <comment>HoursUnit</comment>
        <translation>h</translation>
    </message>
    <message>
        <source>m</source>
        <comment>MinutesUnit</comment>
        <translation>m</translation>
    </message>
    <message>
        <source>s</source>
        <comment>SecondsUnit</comment>
        <translation>s</translation>
    </message>
    <message>
        <source>sec</source>
        <comment>KeyFsUnit</comment>
        <translation>Sek.</translation>
    </message>
    <message>
        <source>The file&apos;s frame rate, %1 frames/s, is none of the video systems: the system stays as it is.</source>
        <extracomment>%1 is the file&apos;s frames per second.</extracomment>
        <translation>Die Framerate der Datei von %1 frames/s passt zu keinem der Videosysteme: Das System bleibt unverändert.</translation>
    </message>
    <message>
        <source>The file has no video stream: its frames, system and keyframes stay as they are.</source>
        <translation>Die Datei hat keinen Videostream: Frames, System und Keyframes bleiben unverändert.</translation>
    </message>
    <message>
        <source>The file lists no keyframes: the keyframe interval stays as it is.</source>
        <translation>Die Datei führt keine Keyframes auf: Der Keyframe-Abstand bleibt unverändert.</translation>
    </message>
    <message>
        <source>The file&apos;s keyframes are up to %1 s apart, more than the %2 s the interval takes: it stays as it is.</source>
        <extracomment>%1 is the seconds between the file&apos;s keyframes at most, %2 the longest interval the box takes.</extracomment>
        <translation>Die Keyframes der Datei liegen bis zu %1 s auseinander, mehr als die %2 s, die der Keyframe-Abstand höchstens erlaubt: Er bleibt unverändert.</translation>
    </message>
</context>
<context>
    <name>AboutWin</name>
    <message>
        <source>About Calculator</source>
        <translation>Über den Rechner</translation>
    </message>
    <message>
        <source>Brevolt</source>
        <comment>TitleImage</comment>
        <translation>Brevolt</translation>
    </message>
    <message>
        <source>Brevolt is a collection of calculators for the various steps of most DVD-to-AVI/xVCD methods.</source>
        <comment>DescriptionNote</comment>
        <translation>Brevolt ist eine Sammlung von Rechnern für die einzelnen Schritte der meisten DVD-zu-AVI/xVCD-Methoden.</translation>
    </message>
    <message>
        <source>Check For Updates</source>
        <comment>WebUpdateBtn</comment>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>Connect to the Internet and:</source>
        <comment>UpdateCaption</comment>
        <translation>Mit dem Internet verbinden und:</translation>
    </message>
    <message>
        <source>E-Mail :</source>
        <comment>EmailCaption</comment>
        <translation>E-Mail:</translation>
    </message>
    <message>
        <source>For help using this program refer to the readme.txt file.</source>
        <comment>HelpNote</comment>
        <translation>Hilfe zur Bedienung des Programms finden Sie in der Datei readme.txt.</translation>
    </message>
    <message>
        <source>Release 4 (v2.4)  for Windows 9x/Me/2000</source>
        <comment>ReleaseNote</comment>
        <translation>Release 4 (v2.4) für Windows 9x/Me/2000</translation>
    </message>
    <message>
        <source>URL :</source>
        <comment>WebsiteCaption</comment>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Video bitrate, space, audio, splitting and conversions</source>
        <comment>SubtitleImage</comment>
        <translation>Videobitrate, Speicherplatz, Audio, Splitten und Umrechnen</translation>
    </message>
    <message>
        <source>brevolt@example.org</source>
        <comment>email</comment>
        <translation>brevolt@example.org</translation>
    </message>
    <message>
        <source>https://www.example.org/brevolt/</source>
        <comment>website</comment>
        <translation>https://www.example.org/brevolt/</translation>
    </message>
    <message>
        <source>Licence: GNU GPL, version 3 or later</source>
        <comment>LicenceNote</comment>
        <translation>Lizenz: GNU GPL, Version 3 oder neuer</translation>
    </message>
</context>
<context>
    <name>Advanced</name>
    <message>
        <source>(frames)</source>
        <comment>FramesUnit</comment>
        <translation>(Frames)</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Erweitert</translation>
    </message>
    <message>
        <source>Don&apos;t Calculate Interleaving</source>
        <comment>InterlOpt</comment>
        <translation>Interleaving nicht berechnen</translation>
    </message>
    <message>
        <source>Interleave audio every:</source>
        <comment>InterleaveEveryCaption</comment>
        <translation>Audio-Interleaving alle:</translation>
    </message>
    <message>
        <source>Interleave time (ms)</source>
        <comment>Itime</comment>
        <translation>Interleaving-Zeit (ms)</translation>
    </message>
    <message>
        <source>Interleaving Settings</source>
        <comment>InterleavingFrame</comment>
        <translation>Interleaving-Einstellungen</translation>
    </message>
    <message>
        <source>NTSC 23.976 fps</source>
        <comment>InterlOpt</comment>
        <translation>NTSC 23.976 fps</translation>
    </message>
    <message>
        <source>NTSC 23.976 fps frames</source>
        <comment>Iframe2</comment>
        <translation>Frames bei NTSC 23.976 fps</translation>
    </message>
    <message>
        <source>NTSC 29.97 fps</source>
        <comment>InterlOpt</comment>
        <translation>NTSC 29.97 fps</translation>
    </message>
    <message>
        <source>NTSC 29.97 fps frames</source>
        <comment>Iframe3</comment>
        <translation>Frames bei NTSC 29.97 fps</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>OkButton</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>PAL 25 fps</source>
        <comment>InterlOpt</comment>
        <translation>PAL 25 fps</translation>
    </message>
    <message>
        <source>PAL 25 fps frames</source>
        <comment>Iframe1</comment>
        <translation>Frames bei PAL 25 fps</translation>
    </message>
    <message>
        <source>Time (ms)</source>
        <comment>InterlOpt</comment>
        <translation>Zeit (ms)</translation>
    </message>
</context>
<context>
    <name>AudioBitrateSheet</name>
    <message>
        <source>The video-only file needs %1 MB</source>
        <translation>Die reine Videodatei braucht %1 MB</translation>
    </message>
    <message>
        <source>The interleave overhead needs %1 MB</source>
        <translation>Der Interleaving-Overhead braucht %1 MB</translation>
    </message>
    <message>
        <source>The video-only file (%1 MB) and the interleave overhead (%2 MB) need %3 MB</source>
        <translation>Die reine Videodatei (%1 MB) und der Interleaving-Overhead (%2 MB) brauchen %3 MB</translation>
    </message>
    <message>
        <source>A movie of 0 minutes has no bitrate.</source>
        <translation>Ein Film von 0 Minuten hat keine Bitrate.</translation>
    </message>
    <message>
        <source>The movie length, %1 minutes, is below 0: it has no bitrate.</source>
        <translation>Die Filmlänge von %1 Minuten liegt unter 0: Dafür gibt es keine Bitrate.</translation>
    </message>
    <message>
        <source>The audio bitrate, %1 kbps, is less than one half and rounds to nothing.</source>
        <translation>Die Audiobitrate von %1 kbps liegt unter einem halben kbps und wird auf null gerundet.</translation>
    </message>
    <message>
        <source>The target holds %1 MB: nothing is left.</source>
        <translation>Die Zielgröße beträgt %1 MB: Es bleibt nichts übrig.</translation>
    </message>
    <message>
        <source>%1, more than the %2 MB of the target.</source>
        <extracomment>%1 says what the parts beside the audio need: &quot;The video-only file needs 700 MB&quot;.</extracomment>
        <translation>%1, mehr als die %2 MB der Zielgröße.</translation>
    </message>
    <message>
        <source>%1, all of the %2 MB of the target.</source>
        <extracomment>%1 says what the parts beside the audio need: &quot;The video-only file needs 650 MB&quot;.</extracomment>
        <translation>%1, also die gesamten %2 MB der Zielgröße.</translation>
    </message>
    <message>
        <source>Audio bitrate</source>
        <translation>Audiobitrate</translation>
    </message>
    <message>
        <source>Target size: %1 MB</source>
        <translation>Zielgröße: %1 MB</translation>
    </message>
    <message>
        <source>Video-only file: %1 MB</source>
        <translation>Reine Videodatei: %1 MB</translation>
    </message>
    <message>
        <source>Interleave overhead: %1 KB/s × %2 s</source>
        <translation>Interleaving-Overhead: %1 KB/s × %2 s</translation>
    </message>
    <message>
        <source>Left for the audio</source>
        <translation>Übrig für Audio</translation>
    </message>
    <message>
        <source>video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>interleave overhead</source>
        <translation>Interleaving-Overhead</translation>
    </message>
    <message>
        <source>the target</source>
        <extracomment>Follows &quot;of&quot; in the bar&apos;s legend: &quot;of the 650 MB of the target&quot;.</extracomment>
        <translation>der Zielgröße</translation>
    </message>
</context>
<context>
    <name>AudioCalc</name>
    <message>
        <source>128kbps (Good)</source>
        <comment>Qual</comment>
        <translation>128kbps (gut)</translation>
    </message>
    <message>
        <source>Advanced</source>
        <comment>AdvancedButton</comment>
        <translation>Erweitert</translation>
    </message>
    <message>
        <source>Brevolt : Audio Bitrate Calc</source>
        <translation>Brevolt : Audiobitrate-Rechner</translation>
    </message>
    <message>
        <source>Interleaving</source>
        <comment>Interl</comment>
        <translation>Interleaving</translation>
    </message>
    <message>
        <source>Interleaving:</source>
        <comment>InterleavingCaption</comment>
        <translation>Interleaving:</translation>
    </message>
    <message>
        <source>Movie Length (min) :</source>
        <comment>MovieLengthCaption</comment>
        <translation>Filmlänge (min):</translation>
    </message>
    <message>
        <source>ON</source>
        <comment>Interl</comment>
        <translation>EIN</translation>
    </message>
    <message>
        <source>Resulting Bitrate :</source>
        <comment>ResultCaption</comment>
        <translation>Errechnete Bitrate:</translation>
    </message>
    <message>
        <source>Settings</source>
        <comment>AudioSettingsFrame</comment>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Suggested Bitrate</source>
        <comment>Qual</comment>
        <translation>Empfohlene Bitrate</translation>
    </message>
    <message>
        <source>Suggested Bitrate :</source>
        <comment>SuggestionCaption</comment>
        <translation>Empfohlene Bitrate:</translation>
    </message>
    <message>
        <source>Target AVI Size (MB) :</source>
        <comment>TargetCaption</comment>
        <translation>AVI-Zielgröße (MB):</translation>
    </message>
    <message>
        <source>Video Only AVI Size (MB) :</source>
        <comment>SourceCaption</comment>
        <translation>AVI-Größe nur Video (MB):</translation>
    </message>
    <message>
        <source>kbps</source>
        <comment>ResultUnit</comment>
        <translation>kbps</translation>
    </message>
    <message>
        <source>The movie length is empty.</source>
        <translation>Das Feld Filmlänge ist leer.</translation>
    </message>
    <message>
        <source>A movie of 0 minutes has no bitrate.</source>
        <translation>Ein Film von 0 Minuten hat keine Bitrate.</translation>
    </message>
    <message>
        <source>The video-only AVI size is empty.</source>
        <translation>Das Feld AVI-Größe nur Video ist leer.</translation>
    </message>
    <message>
        <source>The target AVI size is empty.</source>
        <translation>Das Feld AVI-Zielgröße ist leer.</translation>
    </message>
</context>
<context>
    <name>AudioCommand</name>
    <message>
        <source>the audio bitrate in kbps that fills the target size beside the video-only file</source>
        <translation>die Audiobitrate in kbps, die neben der reinen Videodatei die Zielgröße füllt</translation>
    </message>
    <message>
        <source>MIN</source>
        <extracomment>What the value of --length stands for in the help: minutes.</extracomment>
        <translation>MIN</translation>
    </message>
    <message>
        <source>the movie length in minutes</source>
        <translation>die Filmlänge in Minuten</translation>
    </message>
    <message>
        <source>the size of the video-only file in MB</source>
        <translation>die Größe der reinen Videodatei in MB</translation>
    </message>
    <message>
        <source>the target size in MB</source>
        <translation>die Zielgröße in MB</translation>
    </message>
    <message>
        <source>Suggested bitrate: %1</source>
        <translation>Empfohlene Bitrate: %1</translation>
    </message>
    <message>
        <source>the movie length, and the file&apos;s size as the video-only size</source>
        <translation>die Filmlänge und die Dateigröße als Größe der reinen Videodatei</translation>
    </message>
</context>
<context>
    <name>BitrateCalc</name>
    <message>
        <source>Advanced</source>
        <comment>AdvancedButton</comment>
        <translation>Erweitert</translation>
    </message>
    <message>
        <source>Audio Bitrate (kbps) :</source>
        <comment>AudioCaption</comment>
        <translation>Audiobitrate (kbps):</translation>
    </message>
    <message>
        <source>Basic Settings</source>
        <comment>BasicSettingsFrame</comment>
        <translation>Grundeinstellungen</translation>
    </message>
    <message>
        <source>Brevolt : Video Bitrate Calc</source>
        <translation>Brevolt : Videobitrate-Rechner</translation>
    </message>
    <message>
        <source>CD Capacity (MB) :</source>
        <comment>CapacityCaption</comment>
        <translation>CD-Kapazität (MB):</translation>
    </message>
    <message>
        <source>Estimated Quality</source>
        <comment>Qual</comment>
        <translation>Geschätzte Qualität</translation>
    </message>
    <message>
        <source>Estimated Quality :</source>
        <comment>QualityCaption</comment>
        <translation>Geschätzte Qualität:</translation>
    </message>
    <message>
        <source>Estimated Video Bitrate :</source>
        <comment>ResultCaption</comment>
        <translation>Geschätzte Videobitrate:</translation>
    </message>
    <message>
        <source>Extra Settings</source>
        <comment>ExtraSettingsFrame</comment>
        <translation>Weitere Einstellungen</translation>
    </message>
    <message>
        <source>Extra space for other material (MB) :</source>
        <comment>ExtraCaption</comment>
        <translation>Platz für weiteres Material (MB):</translation>
    </message>
    <message>
        <source>Hours</source>
        <comment>Time1</comment>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>Hr:Min:Secs :</source>
        <comment>TimeCaption</comment>
        <translation>Std:Min:Sek:</translation>
    </message>
    <message>
        <source>Interleaving</source>
        <comment>Interl</comment>
        <translation>Interleaving</translation>
    </message>
    <message>
        <source>Interleaving:</source>
        <comment>InterleavingCaption</comment>
        <translation>Interleaving:</translation>
    </message>
    <message>
        <source>Medium</source>
        <comment>Qual</comment>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Minutes</source>
        <comment>Time2</comment>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Movie Length (Mins) :</source>
        <comment>MovieLengthCaption</comment>
        <translation>Filmlänge (min):</translation>
    </message>
    <message>
        <source>No.Of CD&apos;s :</source>
        <comment>CDsCaption</comment>
        <translation>Anzahl CDs:</translation>
    </message>
    <message>
        <source>ON</source>
        <comment>Interl</comment>
        <translation>EIN</translation>
    </message>
    <message>
        <source>Seconds</source>
        <comment>Time3</comment>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>kbps</source>
        <comment>ResultUnit</comment>
        <translation>kbps</translation>
    </message>
    <message>
        <source>The movie length is empty.</source>
        <translation>Das Feld Filmlänge ist leer.</translation>
    </message>
    <message>
        <source>A movie of 0 minutes has no bitrate.</source>
        <translation>Ein Film von 0 Minuten hat keine Bitrate.</translation>
    </message>
    <message>
        <source>The number of CDs is empty.</source>
        <translation>Das Feld Anzahl CDs ist leer.</translation>
    </message>
    <message>
        <source>The CD capacity is empty.</source>
        <translation>Das Feld CD-Kapazität ist leer.</translation>
    </message>
    <message>
        <source>The file has no audio track: the audio bitrate stays as it is.</source>
        <translation>Die Datei hat keine Audiospur: Die Audiobitrate bleibt unverändert.</translation>
    </message>
    <message>
        <source>The file does not say its audio track&apos;s bitrate: the audio bitrate stays as it is.</source>
        <translation>Die Datei gibt die Bitrate ihrer Audiospur nicht an: Die Audiobitrate bleibt unverändert.</translation>
    </message>
    <message>
        <source>The file has %1 audio tracks: the audio bitrate stays as it is, to be given for the tracks that are kept.</source>
        <extracomment>%1 is the number of audio tracks, 2 or more.</extracomment>
        <translation>Die Datei hat %1 Audiospuren: Die Audiobitrate bleibt unverändert und ist für die behaltenen Spuren anzugeben.</translation>
    </message>
</context>
<context>
    <name>BrowserView</name>
    <message>
        <source>Open the update page in your browser: %1</source>
        <translation>Öffnen Sie die Update-Seite in Ihrem Browser: %1</translation>
    </message>
    <message>
        <source>The update panel is not installed: open %1 in your browser.</source>
        <translation>Das Web-Update-Modul ist nicht installiert: Öffnen Sie %1 in Ihrem Browser.</translation>
    </message>
</context>
<context>
    <name>CalcOptions</name>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 erwartet keinen Wert</translation>
    </message>
    <message>
        <source>%1 accepts %2, not %3</source>
        <extracomment>%1 is the option, %2 what it accepts, %3 the value given, quoted.</extracomment>
        <translation>%1 erwartet %2, nicht %3</translation>
    </message>
    <message>
        <source>%1 and %2 exclude each other; give one</source>
        <translation>%1 und %2 schließen sich gegenseitig aus; geben Sie nur eine an</translation>
    </message>
    <message>
        <source>%1, %2 and %3 exclude each other; give one</source>
        <translation>%1, %2 und %3 schließen sich gegenseitig aus; geben Sie nur eine an</translation>
    </message>
    <message>
        <source>unexpected argument %1; options start with %2</source>
        <translation>unerwartetes Argument %1; Optionen beginnen mit %2</translation>
    </message>
    <message>
        <source>%1 names no option; the options are %2</source>
        <translation>%1 nennt keine Option; die Optionen sind %2</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <translation>%1 ist doppelt angegeben</translation>
    </message>
    <message>
        <source>%1 needs %2</source>
        <extracomment>%1 is the option, %2 what its value stands for, as the help names it (&quot;MIN&quot;).</extracomment>
        <translation>nach %1 fehlt %2</translation>
    </message>
    <message>
        <source>unknown option %1; the options are %2</source>
        <translation>unbekannte Option %1; die Optionen sind %2</translation>
    </message>
    <message>
        <source>a whole number from %1 to %2</source>
        <translation>eine ganze Zahl von %1 bis %2</translation>
    </message>
    <message>
        <source>above %1, up to %2</source>
        <translation>über %1, höchstens %2</translation>
    </message>
    <message>
        <source>from %1 to %2</source>
        <translation>von %1 bis %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>What a number option accepts: %1 what the number stands for (&quot;the movie length in minutes&quot;), %2 its range (&quot;above 0, up to 100&quot;).</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, %2 for every N milliseconds (%3 to %4), or %5, %6 or %7 for every N frames (%8 to %9)</source>
        <extracomment>What --interleave accepts. %1, %2 and %5 to %7 are written as they are typed (N stands for a whole number); %3 and %4, %8 and %9 are the limits of N.</extracomment>
        <translation>%1, %2 für alle N Millisekunden (%3 bis %4) oder %5, %6 bzw. %7 für alle N Frames (%8 bis %9)</translation>
    </message>
    <message>
        <source>MODE:N</source>
        <extracomment>What the value of --interleave stands for in the help: a mode, then a number.</extracomment>
        <translation>MODUS:N</translation>
    </message>
    <message>
        <source>print only the bitrate in bits per second, a whole number, for other programs: a kbps here is %1 bits per second, where ffmpeg&apos;s k is %2</source>
        <translation>nur die Bitrate in Bit pro Sekunde ausgeben, als ganze Zahl, für andere Programme: ein kbps sind hier %1 Bit pro Sekunde, bei ffmpeg steht k für %2</translation>
    </message>
    <message>
        <source>%1 (%2 fps), %3 (%4 fps) or %5 (%6 fps)</source>
        <extracomment>What --system accepts: %1, %3 and %5 are written as they are typed, %2, %4 and %6 are their frame rates.</extracomment>
        <translation>%1 (%2 fps), %3 (%4 fps) oder %5 (%6 fps)</translation>
    </message>
    <message>
        <source>SYSTEM</source>
        <translation>SYSTEM</translation>
    </message>
    <message>
        <source>%1 accepts %2, not the %3 that %4 gives</source>
        <extracomment>%1 is the option, %2 what it accepts, %3 the value the file gives, %4 the file, quoted.</extracomment>
        <translation>%1 erwartet %2, nicht den Wert %3 aus %4</translation>
    </message>
    <message>
        <source>FILE</source>
        <extracomment>What the value of --from stands for in the help: a file.</extracomment>
        <translation>DATEI</translation>
    </message>
</context>
<context>
    <name>Calculator</name>
    <message>
        <source>The file has no length: the movie length stays as it is.</source>
        <translation>Die Datei hat keine Länge: Die Filmlänge bleibt unverändert.</translation>
    </message>
</context>
<context>
    <name>ConvertCommand</name>
    <message>
        <source>a size from %1 to %2 bytes (%3 GB, %4 MB, %5 KB)</source>
        <extracomment>%1 to %2 bytes is the range of the size; %3, %4 and %5 are its largest in GB, MB and KB.</extracomment>
        <translation>eine Größe von %1 bis %2 Bytes (%3 GB, %4 MB, %5 KB)</translation>
    </message>
    <message>
        <source>a size between GB, MB, KB and bytes, and a length between hours:minutes:seconds, minutes and frames</source>
        <translation>die Umrechnung einer Größe zwischen GB, MB, KB und Bytes und einer Länge zwischen Stunden:Minuten:Sekunden, Minuten und Frames</translation>
    </message>
    <message>
        <source>N</source>
        <extracomment>What the value of --size stands for in the help: a number.</extracomment>
        <translation>N</translation>
    </message>
    <message>
        <source>UNIT</source>
        <translation>EINHEIT</translation>
    </message>
    <message>
        <source>%1, %2, %3 or %4, the unit of %5</source>
        <extracomment>What --unit accepts: %1 to %4 are the units as they are typed, %5 the option.</extracomment>
        <translation>%1, %2, %3 oder %4, die Einheit von %5</translation>
    </message>
    <message>
        <source>MIN</source>
        <extracomment>What the value of --minutes stands for in the help: minutes.</extracomment>
        <translation>MIN</translation>
    </message>
    <message>
        <source>a length in minutes</source>
        <translation>eine Länge in Minuten</translation>
    </message>
    <message>
        <source>H:M:S</source>
        <extracomment>What the value of --time stands for in the help: hours, minutes and seconds.</extracomment>
        <translation>H:M:S</translation>
    </message>
    <message>
        <source>a length as hours:minutes:seconds, whole hours from %1 to %2, whole minutes from %1 to %3 and seconds from %1 to %4</source>
        <translation>eine Länge als Stunden:Minuten:Sekunden, ganze Stunden von %1 bis %2, ganze Minuten von %1 bis %3 und Sekunden von %1 bis %4</translation>
    </message>
    <message>
        <source>a length in frames</source>
        <translation>eine Länge in Frames</translation>
    </message>
    <message>
        <source>FORM</source>
        <translation>FELD</translation>
    </message>
    <message>
        <source>the one field %1 prints: %2, %3, %4 or %5 of the size given; %6, %7 or %8 of the length given</source>
        <extracomment>What --to accepts: %1 is the option, %2 to %8 the fields&apos; words as they are typed.</extracomment>
        <translation>das eine Feld, das %1 ausgibt: %2, %3, %4 oder %5 der angegebenen Größe; %6, %7 oder %8 der angegebenen Länge</translation>
    </message>
    <message>
        <source>the length in minutes, and the size in the unit of --unit</source>
        <translation>die Länge in Minuten und die Größe in der Einheit von --unit</translation>
    </message>
</context>
<context>
    <name>DefaultW</name>
    <message>
        <source>Are you sure?</source>
        <comment>QuestionNote</comment>
        <translation>Sind Sie sicher?</translation>
    </message>
    <message>
        <source>Load Default Settings</source>
        <translation>Vorgaben laden</translation>
    </message>
    <message>
        <source>No</source>
        <comment>NoButton</comment>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Yes</source>
        <comment>YesButton</comment>
        <translation>Ja</translation>
    </message>
</context>
<context>
    <name>DesktopStart</name>
    <message>
        <source>not keeping the settings in %1: it is not an absolute path; keeping them in %4 instead</source>
        <translation>Einstellungen werden nicht in %1 gespeichert, da dies kein absoluter Pfad ist; sie werden stattdessen in %4 gespeichert</translation>
    </message>
    <message>
        <source>not keeping the settings in %1: %2 is not an absolute path; keeping them in %4 instead</source>
        <translation>Einstellungen werden nicht in %1 gespeichert, da %2 kein absoluter Pfad ist; sie werden stattdessen in %4 gespeichert</translation>
    </message>
    <message>
        <source>not keeping the settings in %1: it is a symbolic link; keeping them in %4 instead</source>
        <translation>Einstellungen werden nicht in %1 gespeichert, da dies ein symbolischer Link ist; sie werden stattdessen in %4 gespeichert</translation>
    </message>
    <message>
        <source>not keeping the settings in %1: %2 is a symbolic link; keeping them in %4 instead</source>
        <translation>Einstellungen werden nicht in %1 gespeichert, da %2 ein symbolischer Link ist; sie werden stattdessen in %4 gespeichert</translation>
    </message>
    <message>
        <source>not keeping the settings in %1: it is not a directory; keeping them in %4 instead</source>
        <translation>Einstellungen werden nicht in %1 gespeichert, da dies kein Verzeichnis ist; sie werden stattdessen in %4 gespeichert</translation>
    </message>
    <message>
        <source>not keeping the settings in %1: %2 is not a directory; keeping them in %4 instead</source>
        <translation>Einstellungen werden nicht in %1 gespeichert, da %2 kein Verzeichnis ist; sie werden stattdessen in %4 gespeichert</translation>
    </message>
    <message>
        <source>not keeping the settings in %1: it belongs to another user; keeping them in %4 instead</source>
        <translation>Einstellungen werden nicht in %1 gespeichert, da der Ordner einem anderen Benutzer gehört; sie werden stattdessen in %4 gespeichert</translation>
    </message>
    <message>
        <source>not keeping the settings in %1: %2 belongs to another user; keeping them in %4 instead</source>
        <translation>Einstellungen werden nicht in %1 gespeichert, da %2 einem anderen Benutzer gehört; sie werden stattdessen in %4 gespeichert</translation>
    </message>
    <message>
        <source>not keeping the settings in %1: it is writable by other users and could not be made private (%3); keeping them in %4 instead</source>
        <translation>Einstellungen werden nicht in %1 gespeichert, da der Ordner für andere Benutzer beschreibbar ist und nicht privat gemacht werden konnte (%3); sie werden stattdessen in %4 gespeichert</translation>
    </message>
    <message>
        <source>not keeping the settings in %1: %2 is writable by other users and could not be made private (%3); keeping them in %4 instead</source>
        <translation>Einstellungen werden nicht in %1 gespeichert, da %2 für andere Benutzer beschreibbar ist und nicht privat gemacht werden konnte (%3); sie werden stattdessen in %4 gespeichert</translation>
    </message>
    <message>
        <source>not keeping the settings in %1: it belongs to another user, and as root Brevolt creates no folder below it; keeping them in %4 instead</source>
        <translation>Einstellungen werden nicht in %1 gespeichert, da der Ordner einem anderen Benutzer gehört und Brevolt als root darunter keinen Ordner anlegt; sie werden stattdessen in %4 gespeichert</translation>
    </message>
    <message>
        <source>not keeping the settings in %1: %2 belongs to another user, and as root Brevolt creates no folder below it; keeping them in %4 instead</source>
        <translation>Einstellungen werden nicht in %1 gespeichert, da %2 einem anderen Benutzer gehört und Brevolt als root darunter keinen Ordner anlegt; sie werden stattdessen in %4 gespeichert</translation>
    </message>
    <message>
        <source>not keeping the settings in %1: it could not be created (%3); keeping them in %4 instead</source>
        <translation>Einstellungen werden nicht in %1 gespeichert, da der Ordner nicht angelegt werden konnte (%3); sie werden stattdessen in %4 gespeichert</translation>
    </message>
    <message>
        <source>not keeping the settings in %1: %2 could not be created (%3); keeping them in %4 instead</source>
        <translation>Einstellungen werden nicht in %1 gespeichert, da %2 nicht angelegt werden konnte (%3); sie werden stattdessen in %4 gespeichert</translation>
    </message>
    <message>
        <source>not keeping the settings in %1: it could not be opened (%3); keeping them in %4 instead</source>
        <translation>Einstellungen werden nicht in %1 gespeichert, da der Ordner nicht geöffnet werden konnte (%3); sie werden stattdessen in %4 gespeichert</translation>
    </message>
    <message>
        <source>not keeping the settings in %1: %2 could not be opened (%3); keeping them in %4 instead</source>
        <translation>Einstellungen werden nicht in %1 gespeichert, da %2 nicht geöffnet werden konnte (%3); sie werden stattdessen in %4 gespeichert</translation>
    </message>
</context>
<context>
    <name>FitCalc</name>
    <message>
        <source>The file has no length: the length stays as it is.</source>
        <translation>Die Datei hat keine Länge: Die Länge bleibt unverändert.</translation>
    </message>
    <message>
        <source>Audio track %1 gives neither its size nor its bitrate: it is counted as 0 kbit/s.</source>
        <extracomment>%1 is the track&apos;s number.</extracomment>
        <translation>Audiospur %1 gibt weder ihre Größe noch ihre Bitrate an: Sie wird mit 0 kbit/s gezählt.</translation>
    </message>
    <message>
        <source>The file has %1 audio tracks: only the first %2 are counted.</source>
        <extracomment>%1 is how many audio tracks the file has, %2 how many the window counts.</extracomment>
        <translation>Die Datei hat %1 Audiospuren: Nur die ersten %2 werden gezählt.</translation>
    </message>
    <message>
        <source>The file has no video: the picture size and frame rate stay as they are.</source>
        <translation>Die Datei hat kein Video: Bildgröße und Framerate bleiben unverändert.</translation>
    </message>
    <message>
        <source>The target is neither one of the list nor a size such as 4.7 GB.</source>
        <translation>Das Ziel ist weder ein Eintrag der Liste noch eine Größe wie 4.7 GB.</translation>
    </message>
    <message>
        <source>The size&apos;s unit is none of the list.</source>
        <translation>Die Einheit der Größe ist keine aus der Liste.</translation>
    </message>
    <message>
        <source>The target size is empty.</source>
        <translation>Das Feld Größe ist leer.</translation>
    </message>
    <message>
        <source>The target size is not a size from one byte to 8 PiB.</source>
        <translation>Die Zielgröße liegt nicht zwischen einem Byte und 8 PiB.</translation>
    </message>
    <message>
        <source>Type how many discs or files the video is to fill.</source>
        <translation>Geben Sie ein, wie viele Discs oder Dateien das Video füllen soll.</translation>
    </message>
    <message>
        <source>The container is none of the list.</source>
        <translation>Der Container ist keiner aus der Liste.</translation>
    </message>
    <message>
        <source>The codec is none of the list.</source>
        <translation>Der Codec ist keiner aus der Liste.</translation>
    </message>
    <message>
        <source>The codec of audio track %1 is none of the list.</source>
        <extracomment>%1 is the track&apos;s number.</extracomment>
        <translation>Der Codec von Audiospur %1 ist keiner aus der Liste.</translation>
    </message>
    <message>
        <source>%1 bits per pixel, %2 (a guide)</source>
        <translation>%1 Bits pro Pixel, %2 (Richtwert)</translation>
    </message>
    <message>
        <source>No picture size to rate.</source>
        <translation>Keine Bildgröße zum Bewerten.</translation>
    </message>
    <message>
        <source>There is no bitrate to correct.</source>
        <translation>Es gibt keine Bitrate zum Korrigieren.</translation>
    </message>
    <message>
        <source>Type the size the first encode came out at.</source>
        <translation>Geben Sie die Größe ein, die das erste Encoding ergab.</translation>
    </message>
    <message>
        <source>The first encode&apos;s size is not a size from one byte to 8 PiB.</source>
        <translation>Die Größe des ersten Encodings liegt nicht zwischen einem Byte und 8 PiB.</translation>
    </message>
    <message>
        <source>The first encode missed by more than the video takes.</source>
        <translation>Das erste Encoding weicht um mehr ab, als das Video belegt.</translation>
    </message>
    <message>
        <source>ffmpeg does not write %2 video into %1: pick another container or codec.</source>
        <extracomment>%1 is a container, %2 an ffmpeg encoder.</extracomment>
        <translation>ffmpeg schreibt kein Video mit %2 in %1: Wählen Sie einen anderen Container oder Codec.</translation>
    </message>
    <message>
        <source>ffmpeg does not write %2 audio into %1 (track %3): pick another container or codec.</source>
        <extracomment>%1 is a container, %2 an audio codec, %3 the track&apos;s number.</extracomment>
        <translation>ffmpeg schreibt kein Audio mit %2 in %1 (Spur %3): Wählen Sie einen anderen Container oder Codec.</translation>
    </message>
    <message>
        <source>Add Track</source>
        <comment>AddTrackButton</comment>
        <translation>Neue Spur</translation>
    </message>
    <message>
        <source>Attachments (bytes) :</source>
        <comment>AttachmentsCaption</comment>
        <translation>Anhänge (Bytes):</translation>
    </message>
    <message>
        <source>Audio Tracks (codec, kbit/s)</source>
        <comment>StreamsFrame</comment>
        <translation>Audiospuren (Codec, kbit/s)</translation>
    </message>
    <message>
        <source>Bits per Pixel</source>
        <comment>Bpp</comment>
        <translation>Bits pro Pixel</translation>
    </message>
    <message>
        <source>Brevolt : Fit to Size</source>
        <translation>Brevolt : Zielgrößen-Rechner</translation>
    </message>
    <message>
        <source>Codec :</source>
        <comment>CodecCaption</comment>
        <translation>Codec:</translation>
    </message>
    <message>
        <source>Commands</source>
        <comment>CommandsFrame</comment>
        <translation>Befehle</translation>
    </message>
    <message>
        <source>Container :</source>
        <comment>ContainerCaption</comment>
        <translation>Container:</translation>
    </message>
    <message>
        <source>Copy Commands</source>
        <comment>CopyCommandsButton</comment>
        <translation>Befehle kopieren</translation>
    </message>
    <message>
        <source>Discs or Files :</source>
        <comment>PartsCaption</comment>
        <translation>Discs oder Dateien:</translation>
    </message>
    <message>
        <source>First encode came out at :</source>
        <comment>FirstSizeCaption</comment>
        <translation>Erstes Encoding ergab:</translation>
    </message>
    <message>
        <source>First encode&apos;s size unit</source>
        <comment>FirstUnit</comment>
        <translation>Größeneinheit des ersten Encodings</translation>
    </message>
    <message>
        <source>Frames/s :</source>
        <comment>FpsCaption</comment>
        <translation>Frames/s:</translation>
    </message>
    <message>
        <source>Height (pixels) :</source>
        <comment>HeightCaption</comment>
        <translation>Höhe (Pixel):</translation>
    </message>
    <message>
        <source>Hours</source>
        <comment>Time1</comment>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>Length (h:m:s) :</source>
        <comment>LengthCaption</comment>
        <translation>Länge (h:m:s):</translation>
    </message>
    <message>
        <source>Minutes</source>
        <comment>Time2</comment>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Remove Track</source>
        <comment>RemoveTrackButton</comment>
        <translation>Spur entfernen</translation>
    </message>
    <message>
        <source>Safety Margin (%) :</source>
        <comment>MarginCaption</comment>
        <translation>Reserve (%):</translation>
    </message>
    <message>
        <source>Second Try (kbit/s) :</source>
        <comment>CorrectedCaption</comment>
        <translation>2. Versuch (kbit/s):</translation>
    </message>
    <message>
        <source>Seconds</source>
        <comment>Time3</comment>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>Size :</source>
        <comment>SizeCaption</comment>
        <translation>Größe:</translation>
    </message>
    <message>
        <source>Size unit</source>
        <comment>Unit</comment>
        <translation>Größeneinheit</translation>
    </message>
    <message>
        <source>Subtitles (bytes) :</source>
        <comment>SubtitlesCaption</comment>
        <translation>Untertitel (Bytes):</translation>
    </message>
    <message>
        <source>Target</source>
        <comment>TargetFrame</comment>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>Target :</source>
        <comment>TargetCaption</comment>
        <translation>Ziel:</translation>
    </message>
    <message>
        <source>Track 1 :</source>
        <comment>Track1Caption</comment>
        <translation>Spur 1:</translation>
    </message>
    <message>
        <source>Track 1 bitrate (kbit/s)</source>
        <comment>Track1Kbps</comment>
        <translation>Bitrate von Spur 1 (kbit/s)</translation>
    </message>
    <message>
        <source>Track 2 :</source>
        <comment>Track2Caption</comment>
        <translation>Spur 2:</translation>
    </message>
    <message>
        <source>Track 2 bitrate (kbit/s)</source>
        <comment>Track2Kbps</comment>
        <translation>Bitrate von Spur 2 (kbit/s)</translation>
    </message>
    <message>
        <source>Track 3 :</source>
        <comment>Track3Caption</comment>
        <translation>Spur 3:</translation>
    </message>
    <message>
        <source>Track 3 bitrate (kbit/s)</source>
        <comment>Track3Kbps</comment>
        <translation>Bitrate von Spur 3 (kbit/s)</translation>
    </message>
    <message>
        <source>Track 4 :</source>
        <comment>Track4Caption</comment>
        <translation>Spur 4:</translation>
    </message>
    <message>
        <source>Track 4 bitrate (kbit/s)</source>
        <comment>Track4Kbps</comment>
        <translation>Bitrate von Spur 4 (kbit/s)</translation>
    </message>
    <message>
        <source>Two-pass ffmpeg commands :</source>
        <comment>CommandsCaption</comment>
        <translation>ffmpeg-Befehle für 2-Pass-Encoding:</translation>
    </message>
    <message>
        <source>Video</source>
        <comment>VideoFrame</comment>
        <translation>Video</translation>
    </message>
    <message>
        <source>Video Bitrate</source>
        <comment>Refusal</comment>
        <translation>Videobitrate</translation>
    </message>
    <message>
        <source>Video Bitrate (kbit/s) :</source>
        <comment>ResultCaption</comment>
        <translation>Videobitrate (kbit/s):</translation>
    </message>
    <message>
        <source>Width (pixels) :</source>
        <comment>WidthCaption</comment>
        <translation>Breite (Pixel):</translation>
    </message>
    <message>
        <source>Custom size</source>
        <translation>Eigene Größe</translation>
    </message>
</context>
<context>
    <name>FitCommand</name>
    <message>
        <source>%1 is missing; it takes %2</source>
        <extracomment>%1 is the option, %2 what it accepts.</extracomment>
        <translation>%1 fehlt; die Option erwartet %2</translation>
    </message>
    <message>
        <source>give the length with %1, %2 or %3</source>
        <extracomment>%1 to %3 are the options, as they are typed.</extracomment>
        <translation>geben Sie die Länge mit %1, %2 oder %3 an</translation>
    </message>
    <message>
        <source>%1 holds no video to fit</source>
        <extracomment>%1 is the file, quoted.</extracomment>
        <translation>%1 enthält kein Video zum Einpassen</translation>
    </message>
    <message numerus="yes">
        <source>%1 holds %n audio tracks: give %2 once for all of them or once for each</source>
        <extracomment>%1 is the file, quoted, and %2 the option, as it is typed.</extracomment>
        <translation>
            <numerusform>%1 enthält %n Audiospur: Geben Sie %2 einmal für alle Spuren oder einmal je Spur an</numerusform>
            <numerusform>%1 enthält %n Audiospuren: Geben Sie %2 einmal für alle Spuren oder einmal je Spur an</numerusform>
        </translation>
    </message>
    <message>
        <source>audio track %2 of %1 is %3, which %4 does not hold: give %5 with a bitrate to encode it</source>
        <extracomment>%1 is the file, quoted, %2 the track&apos;s number, %3 its codec, %4 the container, %5 the option, as it is typed.</extracomment>
        <translation>Audiospur %2 von %1 ist %3, was %4 nicht aufnehmen kann: Geben Sie %5 mit einer Bitrate an, um sie neu zu kodieren</translation>
    </message>
    <message>
        <source>%1 holds a line break, which no line of the shell&apos;s passes can</source>
        <extracomment>%1 is a file name, quoted.</extracomment>
        <translation>%1 enthält einen Zeilenumbruch, den keine sh-Zeile der Durchläufe aufnehmen kann</translation>
    </message>
    <message>
        <source>%1 needs %2, the file it writes</source>
        <extracomment>%1 and %2 are options, as they are typed.</extracomment>
        <translation>%1 braucht %2, die zu schreibende Datei</translation>
    </message>
    <message>
        <source>%1 needs %2, the file it encodes</source>
        <translation>%1 braucht %2, die zu kodierende Datei</translation>
    </message>
    <message>
        <source>%1 writes %2, not the %4 of %3</source>
        <extracomment>%1 is the encoder, %2 its codec family; %3 the option, %4 the family given.</extracomment>
        <translation>%1 schreibt %2, nicht das %4 aus %3</translation>
    </message>
    <message>
        <source>%1 holds no video that %2 writes</source>
        <extracomment>%1 is the container, %2 the encoder.</extracomment>
        <translation>%1 kann kein Video von %2 aufnehmen</translation>
    </message>
    <message>
        <source>%1 names the file that %2 writes; give both</source>
        <translation>%1 nennt die Datei, die %2 schreibt; geben Sie beide an</translation>
    </message>
    <message>
        <source>%1 copies the tracks of a file given with %2</source>
        <extracomment>%1 is the option&apos;s value and %2 the option, as they are typed.</extracomment>
        <translation>%1 kopiert die Spuren einer mit %2 angegebenen Datei</translation>
    </message>
    <message>
        <source>%1 holds no %2 audio: give %3 with a codec it holds</source>
        <extracomment>%1 is the container, %2 the audio codec, %3 the option, as it is typed.</extracomment>
        <translation>%1 kann kein Audio im Format %2 aufnehmen: Geben Sie %3 mit einem Codec an, den %1 aufnimmt</translation>
    </message>
    <message>
        <source>%1 takes %2 at one of its bitrates, %3 kbit/s, not %4</source>
        <extracomment>%1 is the option, %2 the audio codec, %3 its bitrates, %4 the value given, quoted.</extracomment>
        <translation>%1 erwartet für %2 eine der Bitraten %3 kbit/s, nicht %4</translation>
    </message>
    <message>
        <source>the video bitrate in kbit/s that fits a video with its audio, subtitles and container overhead into a target size, and ffmpeg&apos;s two passes for it</source>
        <translation>die Videobitrate in kbit/s, mit der ein Video samt Audio, Untertiteln und Container-Overhead in eine Zielgröße passt, und die zwei Durchläufe von ffmpeg dafür</translation>
    </message>
    <message>
        <source>SIZE</source>
        <extracomment>What --target accepts: %1 the units as they are typed, %2 the largest size in bytes, %3 the targets&apos; words.</extracomment>
        <translation>GRÖSSE</translation>
    </message>
    <message>
        <source>a size with its unit (%1) after it, or in bytes without one, up to %2 bytes, or one of the targets %3</source>
        <translation>eine Größe mit nachgestellter Einheit (%1) oder ohne Einheit in Bytes, bis %2 Bytes, oder eines der Ziele %3</translation>
    </message>
    <message>
        <source>N</source>
        <extracomment>What the value of --parts stands for in the help: a number.</extracomment>
        <translation>N</translation>
    </message>
    <message>
        <source>the number of discs or files the target is for</source>
        <translation>die Anzahl der Discs oder Dateien, für die das Ziel gilt</translation>
    </message>
    <message>
        <source>MIN</source>
        <extracomment>What the value of --length stands for in the help: minutes.</extracomment>
        <translation>MIN</translation>
    </message>
    <message>
        <source>the length in minutes</source>
        <translation>die Länge in Minuten</translation>
    </message>
    <message>
        <source>the length as hours:minutes:seconds, whole hours and minutes, minutes and seconds below 60, above 0 and up to %1 seconds in all</source>
        <extracomment>What --time accepts: %1 the largest length in seconds.</extracomment>
        <translation>die Länge als Stunden:Minuten:Sekunden, ganze Stunden und Minuten, Minuten und Sekunden unter 60, insgesamt über 0 und höchstens %1 Sekunden</translation>
    </message>
    <message>
        <source>CONTAINER</source>
        <extracomment>What the value of --container stands for in the help.</extracomment>
        <translation>CONTAINER</translation>
    </message>
    <message>
        <source>the container written: %1</source>
        <extracomment>What --container accepts: %1 the containers&apos; words, as they are typed.</extracomment>
        <translation>das geschriebene Containerformat: %1</translation>
    </message>
    <message>
        <source>an audio track&apos;s bitrate in kbit/s (1000 bits a second), %1, or %2 to keep the file&apos;s track as it is; once for each track, or once for all; none for a length without a file</source>
        <extracomment>What --audio accepts: %1 the range of a bitrate, %2 the word as it is typed.</extracomment>
        <translation>die Bitrate einer Audiospur in kbit/s (1000 Bit pro Sekunde), %1, oder %2, um die Spur der Datei unverändert zu übernehmen; einmal je Spur oder einmal für alle; keine bei einer Länge ohne Datei</translation>
    </message>
    <message>
        <source>CODEC</source>
        <extracomment>What the value of --audio-codec stands for in the help.</extracomment>
        <translation>CODEC</translation>
    </message>
    <message>
        <source>the codec of the audio tracks encoded: %1; by default the container&apos;s usual one</source>
        <extracomment>What --audio-codec accepts: %1 the codecs&apos; words, as they are typed.</extracomment>
        <translation>das Audioformat der neu kodierten Spuren: %1; standardmäßig das übliche des Containers</translation>
    </message>
    <message>
        <source>BYTES</source>
        <translation>BYTES</translation>
    </message>
    <message>
        <source>the bytes of the subtitles and attachments kept</source>
        <translation>die Bytes der behaltenen Untertitel und Anhänge</translation>
    </message>
    <message>
        <source>PCT</source>
        <extracomment>What the value of --margin stands for in the help: a percentage. %1 is an encoder and %2 a percentage.</extracomment>
        <translation>PROZENT</translation>
    </message>
    <message>
        <source>the share of the target kept free, in percent, and %2 more for the passes of %1</source>
        <translation>die Sicherheitsreserve in Prozent des Ziels, plus %2 für die Durchläufe von %1</translation>
    </message>
    <message>
        <source>FAMILY</source>
        <extracomment>What the value of --codec stands for in the help.</extracomment>
        <translation>FAMILIE</translation>
    </message>
    <message>
        <source>the codec family whose bits per pixel the rating is for: %1; by default that of %2, else h264</source>
        <extracomment>What --codec accepts: %1 the families&apos; words, as they are typed, %2 an option.</extracomment>
        <translation>die Codec-Familie, für deren Bits pro Pixel die Bewertung gilt: %1; standardmäßig die von %2, sonst h264</translation>
    </message>
    <message>
        <source>WxH</source>
        <extracomment>What the value of --size stands for in the help: width x height.</extracomment>
        <translation>BxH</translation>
    </message>
    <message>
        <source>the picture&apos;s width and height in pixels, as 1280x720, each a whole number from %1 to %2</source>
        <extracomment>What --size accepts: %1 and %2 the range of each side.</extracomment>
        <translation>die Breite und Höhe des Bildes in Pixeln, etwa 1280x720, jeweils eine ganze Zahl von %1 bis %2</translation>
    </message>
    <message>
        <source>RATE</source>
        <extracomment>What the value of --fps stands for in the help: a frame rate.</extracomment>
        <translation>RATE</translation>
    </message>
    <message>
        <source>the frame rate in frames a second</source>
        <translation>die Framerate in Frames pro Sekunde</translation>
    </message>
    <message>
        <source>ENCODER</source>
        <extracomment>What the value of --ffmpeg stands for in the help.</extracomment>
        <translation>ENCODER</translation>
    </message>
    <message>
        <source>print, in place of the working, ffmpeg&apos;s two passes with this encoder (%1) as lines of sh, to encode the file of %2</source>
        <extracomment>What --ffmpeg does: %1 the encoders&apos; words, as they are typed, %2 an option.</extracomment>
        <translation>die zwei Durchläufe von ffmpeg mit diesem Encoder (%1) als sh-Zeilen, statt des Rechenwegs ausgegeben, um die Datei aus %2 zu kodieren</translation>
    </message>
    <message>
        <source>OUT</source>
        <extracomment>What the value of --output stands for in the help: a file.</extracomment>
        <translation>AUSGABE</translation>
    </message>
    <message>
        <source>the file the passes write; for several files, each one&apos;s own: OUT&apos;s name, a hyphen and the file&apos;s name, with OUT&apos;s extension</source>
        <translation>die Datei, die die Durchläufe schreiben; bei mehreren Dateien je eine eigene: der Name von AUSGABE, ein Bindestrich und der Name der Datei, mit der Endung von AUSGABE</translation>
    </message>
    <message>
        <source>the length, the audio tracks (copied as they are unless --audio gives bitrates), the subtitles and attachments the container keeps, the picture size and frame rate; given several times, the files share the target at equal bits per pixel</source>
        <translation>die Länge, die Audiospuren (unverändert kopiert, sofern --audio keine Bitraten angibt), die Untertitel und Anhänge, die der Container aufnimmt, Bildgröße und Framerate; mehrfach angegeben, teilen sich die Dateien das Ziel bei gleichen Bits pro Pixel</translation>
    </message>
    <message>
        <source>%1 %2 names a folder: give the file that %3 writes</source>
        <extracomment>%1 and %3 are options, %2 the name given, quoted.</extracomment>
        <translation>%1 %2 nennt einen Ordner: Geben Sie die Datei an, die %3 schreibt</translation>
    </message>
    <message>
        <source>%1 %2 is the file that %3 reads: the passes would overwrite it while they read it</source>
        <extracomment>%1 and %3 are options, %2 the name given, quoted.</extracomment>
        <translation>%1 %2 ist die Datei, die %3 liest: Die Durchläufe würden sie überschreiben, während sie sie lesen</translation>
    </message>
</context>
<context>
    <name>FitSheet</name>
    <message>
        <source>AVI: a chunk header and an idx1 entry a frame and audio block</source>
        <translation>AVI: ein Chunk-Header und ein idx1-Eintrag je Frame und Audioblock</translation>
    </message>
    <message>
        <source>AVI (OpenDML): a chunk header and an ix## entry a frame and audio block</source>
        <translation>AVI (OpenDML): ein Chunk-Header und ein ix##-Eintrag je Frame und Audioblock</translation>
    </message>
    <message>
        <source>Matroska: a SimpleBlock a frame and audio block, clusters, cues</source>
        <translation>Matroska: ein SimpleBlock je Frame und Audioblock, Cluster, Cues</translation>
    </message>
    <message>
        <source>WebM: a SimpleBlock a frame and audio block, clusters, cues</source>
        <translation>WebM: ein SimpleBlock je Frame und Audioblock, Cluster, Cues</translation>
    </message>
    <message>
        <source>MP4: sample tables without B-frames</source>
        <translation>MP4: Sample-Tabellen ohne B-Frames</translation>
    </message>
    <message>
        <source>MP4: sample tables with B-frames</source>
        <translation>MP4: Sample-Tabellen mit B-Frames</translation>
    </message>
    <message>
        <source>MPEG-TS: 188-byte packets, a PES packet a frame, tables</source>
        <translation>MPEG-TS: 188-Byte-Pakete, ein PES-Paket je Frame, Tabellen</translation>
    </message>
    <message>
        <source>too low</source>
        <translation>zu niedrig</translation>
    </message>
    <message>
        <source>poor</source>
        <translation>schlecht</translation>
    </message>
    <message>
        <source>fair</source>
        <translation>mäßig</translation>
    </message>
    <message>
        <source>good</source>
        <translation>gut</translation>
    </message>
    <message>
        <source>excellent</source>
        <translation>hervorragend</translation>
    </message>
    <message>
        <source>bytes</source>
        <translation>Bytes</translation>
    </message>
    <message>
        <source>Headers: %1 × %2 bytes a file</source>
        <translation>Header: %1 × %2 Bytes je Datei</translation>
    </message>
    <message>
        <source>Video frames: %1 × %2 bytes</source>
        <translation>Video-Frames: %1 × %2 Bytes</translation>
    </message>
    <message>
        <source>Audio track %1 headers: %2 × %3 bytes a file</source>
        <translation>Audiospur %1, Header: %2 × %3 Bytes je Datei</translation>
    </message>
    <message>
        <source>Audio track %1 blocks: %2 × %3 bytes</source>
        <translation>Audiospur %1, Blöcke: %2 × %3 Bytes</translation>
    </message>
    <message>
        <source>Audio track %1 chunks: %2 × %3 bytes</source>
        <translation>Audiospur %1, Chunks: %2 × %3 Bytes</translation>
    </message>
    <message>
        <source>Audio track %1 PES packets: %2 × %3 bytes</source>
        <translation>Audiospur %1, PES-Pakete: %2 × %3 Bytes</translation>
    </message>
    <message>
        <source>Clusters and cues: %1 s × %2 bytes</source>
        <translation>Cluster und Cues: %1 s × %2 Bytes</translation>
    </message>
    <message>
        <source>Further RIFF lists: %1 × %2 bytes</source>
        <translation>Weitere RIFF-Listen: %1 × %2 Bytes</translation>
    </message>
    <message>
        <source>Old index of the first GiB: %1 chunks × %2 bytes</source>
        <translation>Alter Index des ersten GiB: %1 Chunks × %2 Bytes</translation>
    </message>
    <message>
        <source>Packet headers: %1 bytes carried × %2</source>
        <translation>Paket-Header: %1 transportierte Bytes × %2</translation>
    </message>
    <message>
        <source>Tables: %1 s × %2 bytes</source>
        <translation>Tabellen: %1 s × %2 Bytes</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Frames: %1 s × %2 frames/s</source>
        <translation>Frames: %1 s × %2 frames/s</translation>
    </message>
    <message>
        <source>Audio track %1, copied</source>
        <translation>Audiospur %1, kopiert</translation>
    </message>
    <message>
        <source>Audio track %1: %2 kbit/s × %3 s ÷ 8</source>
        <translation>Audiospur %1: %2 kbit/s × %3 s ÷ 8</translation>
    </message>
    <message>
        <source>Subtitles and attachments</source>
        <translation>Untertitel und Anhänge</translation>
    </message>
    <message>
        <source>Container overhead</source>
        <translation>Container-Overhead</translation>
    </message>
    <message>
        <source>Left for the video</source>
        <translation>Übrig für Video</translation>
    </message>
    <message>
        <source>Video bitrate: %1 bytes × 8 ÷ %2 s, whole bits</source>
        <translation>Videobitrate: %1 Bytes × 8 ÷ %2 s, ganze Bits</translation>
    </message>
    <message>
        <source>Bits per pixel: %1 bits/s ÷ (%2 × %3 × %4 frames/s)</source>
        <translation>Bits pro Pixel: %1 Bit/s ÷ (%2 × %3 × %4 frames/s)</translation>
    </message>
    <message>
        <source>The target must be above 0 bytes and at most %1 PiB.</source>
        <translation>Das Ziel muss über 0 Bytes und höchstens %1 PiB groß sein.</translation>
    </message>
    <message>
        <source>The target must be from 1 to %1 parts.</source>
        <translation>Das Ziel muss aus 1 bis %1 Teilen bestehen.</translation>
    </message>
    <message>
        <source>There is no video to fit.</source>
        <translation>Es gibt kein Video zum Einpassen.</translation>
    </message>
    <message>
        <source>A video&apos;s length must be above 0 s and at most %1 s.</source>
        <translation>Die Länge eines Videos muss über 0 s und höchstens %1 s betragen.</translation>
    </message>
    <message>
        <source>The audio, subtitles and container overhead need %1 MB of the %2 MB usable: no room is left for the video.</source>
        <translation>Audio, Untertitel und Container-Overhead brauchen %1 MB der nutzbaren %2 MB: Für das Video bleibt kein Platz.</translation>
    </message>
    <message>
        <source>The video would get %1 bits per pixel, below the %2 at which %3 gives a watchable picture: it does not fit.</source>
        <translation>Das Video bekäme %1 Bits pro Pixel, weniger als die %2, ab denen %3 ein brauchbares Bild liefert: Es passt nicht.</translation>
    </message>
    <message>
        <source>The video would get %1 kbit/s, below the %2 kbit/s at which an encoder holds its bitrate: it does not fit.</source>
        <translation>Das Video bekäme %1 kbit/s, weniger als die %2 kbit/s, ab denen ein Encoder seine Bitrate einhält: Es passt nicht.</translation>
    </message>
    <message>
        <source>video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>audio track %1</source>
        <translation>Audiospur %1</translation>
    </message>
    <message>
        <source>subtitles and attachments</source>
        <translation>Untertitel und Anhänge</translation>
    </message>
    <message>
        <source>container overhead</source>
        <translation>Container-Overhead</translation>
    </message>
    <message>
        <source>safety margin</source>
        <translation>Sicherheitsreserve</translation>
    </message>
    <message>
        <source>Fit to size</source>
        <translation>Anpassung an die Zielgröße</translation>
    </message>
    <message>
        <source>Units: 1 MB = %1 bytes, 1 kbit/s = %2 bits a second; the rating is a guide.</source>
        <translation>Einheiten: 1 MB = %1 Bytes, 1 kbit/s = %2 Bit pro Sekunde; die Bewertung ist ein Richtwert.</translation>
    </message>
    <message>
        <source>Target: %1 × %2 bytes</source>
        <translation>Ziel: %1 × %2 Bytes</translation>
    </message>
    <message>
        <source>− safety margin of %1 %</source>
        <translation>− Sicherheitsreserve von %1 %</translation>
    </message>
    <message>
        <source>Usable</source>
        <translation>Nutzbar</translation>
    </message>
    <message>
        <source>Container overhead model: %1</source>
        <translation>Overhead-Modell: %1</translation>
    </message>
    <message>
        <source>Video %1</source>
        <translation>Video %1</translation>
    </message>
    <message>
        <source>All the videos&apos; output</source>
        <translation>Ausgabe aller Videos</translation>
    </message>
    <message>
        <source>Rating for %1, a guide</source>
        <translation>Bewertung für %1 (Richtwert)</translation>
    </message>
    <message>
        <source>the target</source>
        <extracomment>Follows &quot;of&quot; in the bar&apos;s legend: &quot;of the 737.3 MB of the target&quot;.</extracomment>
        <translation>der Zielgröße</translation>
    </message>
    <message>
        <source>Second try</source>
        <translation>Zweiter Versuch</translation>
    </message>
    <message>
        <source>Planned output</source>
        <translation>Geplante Ausgabe</translation>
    </message>
    <message>
        <source>First encode came out at</source>
        <translation>Erstes Encoding ergab</translation>
    </message>
    <message>
        <source>Missed by</source>
        <translation>Abweichung</translation>
    </message>
    <message>
        <source>Planned video</source>
        <translation>Geplantes Video</translation>
    </message>
    <message>
        <source>Scale: planned video ÷ (planned video + miss)</source>
        <translation>Faktor: geplantes Video ÷ (geplantes Video + Abweichung)</translation>
    </message>
    <message>
        <source>Video bitrate: %1 kbit/s × the scale, whole bits</source>
        <translation>Videobitrate: %1 kbit/s × Faktor, ganze Bits</translation>
    </message>
    <message>
        <source>The fit gave no bitrate to correct.</source>
        <translation>Die Berechnung ergab keine Bitrate, die sich korrigieren ließe.</translation>
    </message>
    <message>
        <source>The first encode&apos;s size must be above 0 bytes.</source>
        <translation>Die Größe des ersten Encodings muss über 0 Bytes liegen.</translation>
    </message>
    <message>
        <source>The first encode, %1 bytes, is no more than its audio, subtitles and overhead alone (%2 bytes): it is not an encode of this fit.</source>
        <translation>Das erste Encoding mit %1 Bytes ist nicht größer als allein sein Audio, seine Untertitel und sein Overhead (%2 Bytes): Es stammt nicht aus dieser Berechnung.</translation>
    </message>
</context>
<context>
    <name>HDCalc</name>
    <message>
        <source>Audio</source>
        <comment>AudioF</comment>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Bitrate (kbps)</source>
        <comment>Video</comment>
        <translation>Bitrate (kbps)</translation>
    </message>
    <message>
        <source>Brevolt : HD Space Calc</source>
        <translation>Brevolt : Speicherplatz-Rechner</translation>
    </message>
    <message>
        <source>Hard Disk Space Required (MB)</source>
        <comment>Result</comment>
        <translation>Benötigter Festplattenplatz (MB)</translation>
    </message>
    <message>
        <source>Hard Disk Space Required (MB) :</source>
        <comment>ResultCaption</comment>
        <translation>Benötigter Festplattenplatz (MB):</translation>
    </message>
    <message>
        <source>Label3</source>
        <comment>Result</comment>
        <translation>Label3</translation>
    </message>
    <message>
        <source>Movie Length</source>
        <comment>MLength</comment>
        <translation>Filmlänge</translation>
    </message>
    <message>
        <source>Movie Length</source>
        <comment>MLengthF</comment>
        <translation>Filmlänge</translation>
    </message>
    <message>
        <source>Other (kbps):</source>
        <comment>Audio</comment>
        <translation>Andere (kbps):</translation>
    </message>
    <message>
        <source>Other audio bitrate (kbps)</source>
        <comment>OtherAudioCaption</comment>
        <translation>Andere Audiobitrate (kbps)</translation>
    </message>
    <message>
        <source>Size (MB)</source>
        <comment>Video</comment>
        <translation>Größe (MB)</translation>
    </message>
    <message>
        <source>Video</source>
        <comment>VideoF</comment>
        <translation>Video</translation>
    </message>
    <message>
        <source>Video bitrate (kbps)</source>
        <comment>Video1</comment>
        <translation>Videobitrate (kbps)</translation>
    </message>
    <message>
        <source>Video size (MB)</source>
        <comment>Video2</comment>
        <translation>Videogröße (MB)</translation>
    </message>
    <message>
        <source>WAV 44.1kHz</source>
        <comment>Audio</comment>
        <translation>WAV 44.1kHz</translation>
    </message>
    <message>
        <source>WAV 48kHz</source>
        <comment>Audio</comment>
        <translation>WAV 48kHz</translation>
    </message>
    <message>
        <source>min</source>
        <comment>MovieLengthUnit</comment>
        <translation>min</translation>
    </message>
    <message>
        <source>The movie length is not above 0: no space is shown for it.</source>
        <translation>Die Filmlänge ist nicht größer als 0: Dafür wird kein Platz angezeigt.</translation>
    </message>
</context>
<context>
    <name>HDSpaceCommand</name>
    <message>
        <source>the hard-disk space in MB of the video and audio files of a conversion</source>
        <translation>die Menge an Festplattenplatz in MB für die Video- und Audiodateien einer Konvertierung</translation>
    </message>
    <message>
        <source>MIN</source>
        <extracomment>What the value of --length stands for in the help: minutes.</extracomment>
        <translation>MIN</translation>
    </message>
    <message>
        <source>the movie length in minutes</source>
        <translation>die Filmlänge in Minuten</translation>
    </message>
    <message>
        <source>the video bitrate in kbps</source>
        <translation>die Videobitrate in kbps</translation>
    </message>
    <message>
        <source>the video size in MB instead of its bitrate</source>
        <translation>die Videogröße in MB statt der Bitrate</translation>
    </message>
    <message>
        <source>AUDIO</source>
        <translation>AUDIO</translation>
    </message>
    <message>
        <source>%1 (WAV 44.1 kHz), %2 (WAV 48 kHz) or the bitrate in kbps of other audio, %3</source>
        <extracomment>What --audio accepts: %1 and %2 are written as they are typed, %3 is the range of the bitrate (&quot;from 0 to 100&quot;).</extracomment>
        <translation>%1 (WAV 44.1 kHz), %2 (WAV 48 kHz) oder die Bitrate anderer Audioformate in kbps, %3</translation>
    </message>
    <message>
        <source>the movie length</source>
        <translation>die Filmlänge</translation>
    </message>
</context>
<context>
    <name>HDSpaceSheet</name>
    <message>
        <source>Audio, WAV %1 kHz: %2 bytes/s ÷ %3</source>
        <translation>Audio, WAV %1 kHz: %2 Bytes/s ÷ %3</translation>
    </message>
    <message>
        <source>Audio, other: %1 kbps ÷ 8</source>
        <translation>Audio, andere: %1 kbps ÷ 8</translation>
    </message>
    <message>
        <source>Hard-disk space</source>
        <translation>Festplattenplatz</translation>
    </message>
    <message>
        <source>Video: %1 kbps × 60 × %2 min ÷ 8 ÷ %3</source>
        <translation>Video: %1 kbps × 60 × %2 min ÷ 8 ÷ %3</translation>
    </message>
    <message>
        <source>Video: its size</source>
        <translation>Video: angegebene Größe</translation>
    </message>
    <message>
        <source>Audio: %1 KB/s × %2 s ÷ %3</source>
        <translation>Audio: %1 KB/s × %2 s ÷ %3</translation>
    </message>
    <message>
        <source>Video and audio</source>
        <translation>Video und Audio</translation>
    </message>
    <message>
        <source>video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>The space, %1 MB, is less than one half and rounds to nothing.</source>
        <translation>Der Platz von %1 MB liegt unter einem halben MB und wird auf null gerundet.</translation>
    </message>
    <message>
        <source>The video and the audio need no space.</source>
        <translation>Video und Audio brauchen keinen Platz.</translation>
    </message>
</context>
<context>
    <name>InterleavingWord</name>
    <message>
        <source>ON</source>
        <extracomment>The Interleaving indicator: an interleave overhead is counted.</extracomment>
        <translation>EIN</translation>
    </message>
    <message>
        <source>OFF</source>
        <extracomment>The Interleaving indicator: no interleave overhead is counted.</extracomment>
        <translation>AUS</translation>
    </message>
</context>
<context>
    <name>LengthSheet</name>
    <message>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Units: 1 h = 60 min, 1 min = 60 s; frames at %1 frames/s.</source>
        <translation>Einheiten: 1 h = 60 min, 1 min = 60 s; Frames bei %1 frames/s.</translation>
    </message>
    <message>
        <source>whole frames</source>
        <translation>ganze Frames</translation>
    </message>
    <message>
        <source>%1 frames ÷ %2 frames/s</source>
        <translation>%1 Frames ÷ %2 frames/s</translation>
    </message>
    <message>
        <source>%1:%2:%3, %4 min, %5 frames</source>
        <translation>%1:%2:%3, %4 min, %5 Frames</translation>
    </message>
</context>
<context>
    <name>MainProg</name>
    <message>
        <source>AVI Splitting Calc</source>
        <comment>AVISplitC</comment>
        <translation>AVI-Split-Rechner</translation>
    </message>
    <message>
        <source>About...</source>
        <comment>About</comment>
        <translation>Über...</translation>
    </message>
    <message>
        <source>Audio Bitrate Calc</source>
        <comment>AudioBC</comment>
        <translation>Audiobitrate-Rechner</translation>
    </message>
    <message>
        <source>Brevolt</source>
        <comment>TitleImage</comment>
        <translation>Brevolt</translation>
    </message>
    <message>
        <source>Brevolt (release 4)</source>
        <translation>Brevolt (Release 4)</translation>
    </message>
    <message>
        <source>Calculate the DivX ;-) Low-Motion bitrate based on movie length and target size.</source>
        <comment>VideoBCLabel</comment>
        <translation>Berechnet die Bitrate für DivX ;-) Low-Motion aus Filmlänge und Zielgröße.</translation>
    </message>
    <message>
        <source>Calculate the optimal MP3/WMA bitrate after encoding the video.</source>
        <comment>AudioBCLabel</comment>
        <translation>Berechnet nach dem Encoding des Videos die optimale MP3/WMA-Bitrate.</translation>
    </message>
    <message>
        <source>Calculate the space for the AVI and WAV or AC3 files produced by DVD2Mpeg or Flask.</source>
        <comment>HDCLabel</comment>
        <translation>Berechnet den Platz für die AVI- und WAV- oder AC3-Dateien von DVD2Mpeg oder Flask.</translation>
    </message>
    <message>
        <source>Calculate which frames to delete for spliting the AVI to 2 or 3 parts.</source>
        <comment>AVISplitCLabel</comment>
        <translation>Berechnet, welche Frames zu löschen sind, um die AVI in 2 oder 3 Teile zu splitten.</translation>
    </message>
    <message>
        <source>Calculators</source>
        <comment>Calculators</comment>
        <translation>Rechner</translation>
    </message>
    <message>
        <source>Extra</source>
        <comment>ExtraFrame</comment>
        <translation>Extras</translation>
    </message>
    <message>
        <source>HD Space Calc</source>
        <comment>HDC</comment>
        <translation>Speicherplatz-Rechner</translation>
    </message>
    <message>
        <source>Load Defaults</source>
        <comment>Defaults</comment>
        <translation>Vorgaben laden</translation>
    </message>
    <message>
        <source>Quick Converter</source>
        <comment>QuickCon</comment>
        <translation>Schnellumrechner</translation>
    </message>
    <message>
        <source>Quindel&apos;s Website</source>
        <comment>Webs</comment>
        <translation>Quindels Website</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <comment>SaveSettings</comment>
        <translation>Einstellungen sichern</translation>
    </message>
    <message>
        <source>Save Settings On Exit</source>
        <comment>SaveOnExit</comment>
        <translation>Beim Beenden sichern</translation>
    </message>
    <message>
        <source>Video Bitrate Calc</source>
        <comment>VideoBC</comment>
        <translation>Videobitrate-Rechner</translation>
    </message>
    <message>
        <source>Video bitrate, space, audio, splitting and conversions</source>
        <comment>SubtitleImage</comment>
        <translation>Videobitrate, Speicherplatz, Audio, Splitten und Umrechnen</translation>
    </message>
    <message>
        <source>Windows Calculator</source>
        <comment>WinCalc</comment>
        <translation>Windows-Rechner</translation>
    </message>
    <message>
        <source>No desktop calculator is installed: looked for %1 and %2.</source>
        <extracomment>%1 is the list of the programs looked for but the last, %2 the last.</extracomment>
        <translation>Es ist kein Desktop-Rechner installiert: Gesucht wurde nach %1 und %2.</translation>
    </message>
    <message>
        <source>%1.%2 is disabled: its window %3 is not registered</source>
        <extracomment>%1.%2 names the window and its button, %3 the button&apos;s window.</extracomment>
        <translation>%1.%2 ist deaktiviert: Das zugehörige Fenster %3 ist nicht registriert</translation>
    </message>
    <message>
        <source>Calculate the video bitrate that fits MKV, MP4, WebM or AVI to a disc, stick or upload limit.</source>
        <comment>FitCLabel</comment>
        <translation>Berechnet die Videobitrate für MKV, MP4, WebM oder AVI passend zu Disc, Stick oder Upload-Limit.</translation>
    </message>
    <message>
        <source>Fit to Size</source>
        <comment>FitC</comment>
        <translation>Zielgrößen-Rechner</translation>
    </message>
</context>
<context>
    <name>MediaOpener</name>
    <message>
        <source>Open Media File…</source>
        <translation>Mediendatei öffnen…</translation>
    </message>
    <message>
        <source>Open Media File</source>
        <translation>Mediendatei öffnen</translation>
    </message>
    <message>
        <source>Media files (%1)</source>
        <extracomment>%1 is the list of file name patterns: *.avi *.mkv …</extracomment>
        <translation>Mediendateien (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Reading %1…</source>
        <extracomment>%1 is the file&apos;s name.</extracomment>
        <translation>%1 wird gelesen…</translation>
    </message>
</context>
<context>
    <name>MediaProbe</name>
    <message>
        <source>Reading %1 took longer than %2 s: brevolt-calc was stopped and nothing was changed.</source>
        <extracomment>%1 is the file&apos;s name, %2 the seconds it may take.</extracomment>
        <translation>Das Lesen von %1 dauerte länger als %2 s: brevolt-calc wurde abgebrochen, und es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>brevolt-calc, which reads media files, is not beside this program (%1): no file can be opened.</source>
        <extracomment>%1 is where brevolt-calc was looked for.</extracomment>
        <translation>brevolt-calc, das Mediendateien liest, liegt nicht neben diesem Programm (%1): Es lassen sich keine Dateien öffnen.</translation>
    </message>
    <message>
        <source>brevolt-calc&apos;s answer about %1 was longer than %2 MB: it was stopped and nothing was changed.</source>
        <extracomment>%1 is the file&apos;s name, %2 the most MB an answer may take.</extracomment>
        <translation>Die Antwort von brevolt-calc zu %1 war länger als %2 MB: brevolt-calc wurde abgebrochen, und es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>brevolt-calc could not be started to read %1: %2. Nothing was changed.</source>
        <extracomment>%1 is the file&apos;s name, %2 the system&apos;s reason.</extracomment>
        <translation>brevolt-calc konnte zum Lesen von %1 nicht gestartet werden: %2. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>brevolt-calc stopped before it had read %1: nothing was changed.</source>
        <extracomment>%1 is the file&apos;s name.</extracomment>
        <translation>brevolt-calc wurde beendet, bevor es %1 gelesen hatte: Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>brevolt-calc could not read %1 (exit status %2): nothing was changed.</source>
        <extracomment>%1 is the file&apos;s name, %2 brevolt-calc&apos;s exit status.</extracomment>
        <translation>brevolt-calc konnte %1 nicht lesen (Exit-Status %2): Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>brevolt-calc&apos;s answer about %1 could not be read: nothing was changed.</source>
        <extracomment>%1 is the file&apos;s name.</extracomment>
        <translation>Die Antwort von brevolt-calc zu %1 ließ sich nicht lesen: Es wurde nichts geändert.</translation>
    </message>
</context>
<context>
    <name>MediaReader</name>
    <message>
        <source>reading media files needs %1, which cannot be started: %2</source>
        <extracomment>%1 is the program that reads media files, quoted; %2 the system&apos;s reason (&quot;No such file or directory&quot;).</extracomment>
        <translation>zum Lesen von Mediendateien wird %1 gebraucht, das sich nicht starten lässt: %2</translation>
    </message>
</context>
<context>
    <name>ProbeCommand</name>
    <message>
        <source>File: %1</source>
        <translation>Datei: %1</translation>
    </message>
    <message>
        <source>Size: %1 bytes (%2 MB)</source>
        <extracomment>%1 is the size in bytes, %2 the same in MB.</extracomment>
        <translation>Größe: %1 Bytes (%2 MB)</translation>
    </message>
    <message>
        <source>Duration: %1 s (%2), the video&apos;s</source>
        <extracomment>%1 is the duration in seconds, %2 the same as hours:minutes:seconds.</extracomment>
        <translation>Dauer: %1 s (%2), die des Videos</translation>
    </message>
    <message>
        <source>Duration: %1 s (%2), the file&apos;s</source>
        <translation>Dauer: %1 s (%2), die der Datei</translation>
    </message>
    <message>
        <source>Video: %1, %2 × %3 pixels, %4 frames/s (%5)</source>
        <extracomment>%1 is the codec&apos;s name, %2 × %3 the picture&apos;s size, %4 the frame rate and %5 the same as a fraction (&quot;24000/1001&quot;).</extracomment>
        <translation>Video: %1, %2 × %3 Pixel, %4 frames/s (%5)</translation>
    </message>
    <message>
        <source>Frames: %1, keyframes: %2</source>
        <translation>Frames: %1, Keyframes: %2</translation>
    </message>
    <message>
        <source>Video: none</source>
        <translation>Video: keines</translation>
    </message>
    <message>
        <source>Audio track %1: %2, %3 Hz, channels: %4, %5 kbps (%6 bits/s), %7 bytes</source>
        <extracomment>%1 is the track&apos;s number, %2 its codec, %3 its sample rate, %4 its channels, %5 its bitrate in kbps (1024 bits per second), %6 the same in bits per second, %7 its size.</extracomment>
        <translation>Audiospur %1: %2, %3 Hz, Kanäle: %4, %5 kbps (%6 Bit/s), %7 Bytes</translation>
    </message>
    <message>
        <source>Subtitle track %1: %2, %3 bytes</source>
        <extracomment>%1 is the track&apos;s number, %2 its codec, %3 its size.</extracomment>
        <translation>Untertitelspur %1: %2, %3 Bytes</translation>
    </message>
    <message>
        <source>Attachments: %1 bytes</source>
        <translation>Anhänge: %1 Bytes</translation>
    </message>
    <message>
        <source>Keyframe %1: frame %2 at %3 s, from byte %4</source>
        <extracomment>%1 is the keyframe&apos;s number, %2 its frame, %3 its time in seconds, %4 the byte offset where it starts in the file.</extracomment>
        <translation>Keyframe %1: Frame %2 bei %3 s, ab Byte %4</translation>
    </message>
    <message>
        <source>Exit status: %1 when the file&apos;s facts are printed, also those of a file cut short, %2 when the file is refused or cannot be read.</source>
        <translation>Exit-Status: %1, wenn die Angaben zur Datei ausgegeben werden, auch bei einer abgeschnittenen Datei, %2, wenn die Datei abgelehnt wird oder nicht gelesen werden kann.</translation>
    </message>
    <message>
        <source>%1 reads one file, and %2 is a second</source>
        <extracomment>%1 is the command, %2 the second file given, quoted.</extracomment>
        <translation>%1 liest nur eine Datei, und %2 wäre eine zweite</translation>
    </message>
    <message>
        <source>what a media file holds: its size, duration, video, audio tracks, subtitles and keyframes</source>
        <translation>was eine Mediendatei enthält: Größe, Dauer, Video, Audiospuren, Untertitel und Keyframes</translation>
    </message>
    <message>
        <source>Usage: brevolt-calc %1 FILE [OPTIONS]</source>
        <extracomment>%1 is the command, as it is typed.</extracomment>
        <translation>Aufruf: brevolt-calc %1 DATEI [OPTIONEN]</translation>
    </message>
    <message>
        <source>Prints what a media file holds, read with FFmpeg&apos;s libraries from the file&apos;s index where it has one, without decoding.</source>
        <translation>Gibt aus, was eine Mediendatei enthält, gelesen mit den Bibliotheken von FFmpeg aus dem Index der Datei, sofern sie einen hat, ohne zu dekodieren.</translation>
    </message>
    <message>
        <source>also list each keyframe: its frame and the byte where it starts</source>
        <translation>auch jeden Keyframe auflisten: seinen Frame und das Byte, an dem er beginnt</translation>
    </message>
    <message>
        <source>print the facts as one JSON object, with a point and no grouping</source>
        <translation>die Angaben als ein JSON-Objekt ausgeben, mit Punkt und ohne Tausendertrennzeichen</translation>
    </message>
    <message>
        <source>A file cut short is read as far as it goes: its facts are those of what it holds, and a warning on standard error says where it ends.</source>
        <translation>Eine abgeschnittene Datei wird so weit gelesen, wie sie reicht: Die Angaben beschreiben, was sie enthält, und eine Warnung auf der Standardfehlerausgabe nennt, wo sie endet.</translation>
    </message>
    <message>
        <source>%1 needs the file to read</source>
        <translation>%1 braucht die zu lesende Datei</translation>
    </message>
    <message>
        <source>%1 is a folder, not a media file</source>
        <translation>%1 ist ein Ordner, keine Mediendatei</translation>
    </message>
    <message>
        <source>%1 is a pipe, not a file: reading it could wait for ever</source>
        <translation>%1 ist eine Pipe, keine Datei: Das Lesen könnte endlos warten</translation>
    </message>
    <message>
        <source>%1 is a device, not a file</source>
        <translation>%1 ist ein Gerät, keine Datei</translation>
    </message>
    <message>
        <source>%1 is a socket, not a file</source>
        <translation>%1 ist ein Socket, keine Datei</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <extracomment>%1 is the file, %2 the system&apos;s reason (&quot;Permission denied&quot;).</extracomment>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <translation>%1 ist leer</translation>
    </message>
    <message>
        <source>%1 is not a media file that FFmpeg can read</source>
        <translation>%1 ist keine Mediendatei, die FFmpeg lesen kann</translation>
    </message>
    <message>
        <source>%1 holds no video, audio or subtitles</source>
        <translation>%1 enthält weder Video noch Audio noch Untertitel</translation>
    </message>
    <message>
        <source>%1 does not say how long it lasts: none of its streams has a duration</source>
        <translation>%1 gibt keine Länge an: Keiner der Streams darin hat eine Dauer</translation>
    </message>
    <message>
        <source>%1 ends before anything in it can be read, though its header gives it %2 s</source>
        <extracomment>%1 is the file, %2 the seconds its header gives it.</extracomment>
        <translation>%1 endet, bevor sich etwas darin lesen lässt, obwohl der Header %2 s angibt</translation>
    </message>
    <message>
        <source>reading %1 took longer than %2 s</source>
        <translation>das Lesen von %1 dauerte länger als %2 s</translation>
    </message>
    <message>
        <source>FFmpeg could not read %1: %2</source>
        <extracomment>%1 is the file, %2 FFmpeg&apos;s words, in English.</extracomment>
        <translation>FFmpeg konnte %1 nicht lesen: %2</translation>
    </message>
    <message>
        <source>%1 ends after %2 of its %3 s: the facts shown are those of what it holds</source>
        <extracomment>%1 is the file, %2 the seconds it holds, %3 the seconds its header gives.</extracomment>
        <translation>%1 endet nach %2 von %3 s laut Header: Die Angaben beschreiben, was darin enthalten ist</translation>
    </message>
</context>
<context>
    <name>QtPlatform</name>
    <message>
        <source>&amp;Quit Without Saving</source>
        <translation>&amp;Ohne Speichern beenden</translation>
    </message>
</context>
<context>
    <name>QuickC</name>
    <message>
        <source>B</source>
        <comment>B</comment>
        <translation>B</translation>
    </message>
    <message>
        <source>B</source>
        <comment>BUnit</comment>
        <translation>B</translation>
    </message>
    <message>
        <source>Brevolt : Quick Convert</source>
        <translation>Brevolt : Schnellumrechner</translation>
    </message>
    <message>
        <source>Bytes / KB&apos;s / MB&apos;s / GB&apos;s</source>
        <comment>SizeFrame</comment>
        <translation>Bytes / KB / MB / GB</translation>
    </message>
    <message>
        <source>Frames</source>
        <comment>Frames</comment>
        <translation>Frames</translation>
    </message>
    <message>
        <source>Frames</source>
        <comment>FramesUnit</comment>
        <translation>Frames</translation>
    </message>
    <message>
        <source>GB</source>
        <comment>GB</comment>
        <translation>GB</translation>
    </message>
    <message>
        <source>GB</source>
        <comment>GBUnit</comment>
        <translation>GB</translation>
    </message>
    <message>
        <source>Hours</source>
        <comment>Time1</comment>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>Hr:Min:Sec</source>
        <comment>TimeCaption</comment>
        <translation>Std:Min:Sek</translation>
    </message>
    <message>
        <source>KB</source>
        <comment>KB</comment>
        <translation>KB</translation>
    </message>
    <message>
        <source>KB</source>
        <comment>KBUnit</comment>
        <translation>KB</translation>
    </message>
    <message>
        <source>Length (min)</source>
        <comment>Min</comment>
        <translation>Länge (min)</translation>
    </message>
    <message>
        <source>MB</source>
        <comment>MB</comment>
        <translation>MB</translation>
    </message>
    <message>
        <source>MB</source>
        <comment>MBUnit</comment>
        <translation>MB</translation>
    </message>
    <message>
        <source>Minutes</source>
        <comment>Time2</comment>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>NTSC 23.976</source>
        <comment>System</comment>
        <translation>NTSC 23.976</translation>
    </message>
    <message>
        <source>NTSC 29.97</source>
        <comment>System</comment>
        <translation>NTSC 29.97</translation>
    </message>
    <message>
        <source>PAL</source>
        <comment>System</comment>
        <translation>PAL</translation>
    </message>
    <message>
        <source>Seconds</source>
        <comment>Time3</comment>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>Time / Frames</source>
        <comment>TimeFrame</comment>
        <translation>Zeit / Frames</translation>
    </message>
    <message>
        <source>min</source>
        <comment>MinUnit</comment>
        <translation>min</translation>
    </message>
    <message>
        <source>A size field was emptied: the others show 0 until a size is typed.</source>
        <translation>Ein Größenfeld wurde geleert: Die anderen zeigen 0, bis eine Größe eingegeben wird.</translation>
    </message>
</context>
<context>
    <name>RunCalc</name>
    <message>
        <source>Exit status: %1 when a result is shown, %2 when none is (the working says why), %3 when the input is refused.</source>
        <translation>Exit-Status: %1, wenn ein Ergebnis angezeigt wird, %2, wenn keines angezeigt wird (der Rechenweg sagt, warum), %3, wenn die Eingabe abgelehnt wird.</translation>
    </message>
    <message>
        <source>Usage: brevolt-calc COMMAND [OPTIONS]</source>
        <translation>Aufruf: brevolt-calc BEFEHL [OPTIONEN]</translation>
    </message>
    <message>
        <source>The calculations of Brevolt&apos;s windows, with their working.</source>
        <translation>Die Berechnungen aus den Fenstern von Brevolt, mit Rechenweg.</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Befehle:</translation>
    </message>
    <message>
        <source>brevolt-calc COMMAND %1 (or %2, or brevolt-calc %3 COMMAND) lists a command&apos;s options; brevolt-calc %4 prints the version.</source>
        <extracomment>%1, %2 and %4 are options and %3 the command that prints a command&apos;s help, as they are typed.</extracomment>
        <translation>brevolt-calc BEFEHL %1 (oder %2, oder brevolt-calc %3 BEFEHL) listet die Optionen eines Befehls auf; brevolt-calc %4 gibt die Version aus.</translation>
    </message>
    <message>
        <source>Usage: brevolt-calc %1 [OPTIONS]</source>
        <extracomment>%1 is the command, as it is typed.</extracomment>
        <translation>Aufruf: brevolt-calc %1 [OPTIONEN]</translation>
    </message>
    <message>
        <source>Computes %1, as the window does, and prints its working.</source>
        <extracomment>%1 is what the command computes (&quot;the video bitrate in kbps that …&quot;).</extracomment>
        <translation>Berechnet mit Rechenweg wie im Fenster %1.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Optionen:</translation>
    </message>
    <message>
        <source>%1 (default %2)</source>
        <extracomment>What an option accepts, then the value it takes when it is not given.</extracomment>
        <translation>%1 (Vorgabe: %2)</translation>
    </message>
    <message>
        <source>print only the result, as the window rounds it, with a point and no grouping</source>
        <translation>nur das Ergebnis ausgeben, gerundet wie im Fenster, mit Punkt und ohne Tausendertrennzeichen</translation>
    </message>
    <message>
        <source>print the inputs, the results unrounded and as shown, and the working, with a point and no grouping</source>
        <translation>Eingaben, Ergebnisse (ungerundet und wie angezeigt) und Rechenweg ausgeben, mit Punkt und ohne Tausendertrennzeichen</translation>
    </message>
    <message>
        <source>print this help (also %1)</source>
        <extracomment>%1 is the short form of --help.</extracomment>
        <translation>diese Hilfe ausgeben (auch %1)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A refusal on standard error: %1 is the program or the program and its command, %2 why.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 takes no argument</source>
        <translation>%1 erwartet kein Argument</translation>
    </message>
    <message>
        <source>%1 takes one command</source>
        <translation>%1 erwartet genau einen Befehl</translation>
    </message>
    <message>
        <source>%1, read from a media file as %2 reads it; an option given as well wins</source>
        <extracomment>%1 is what the file answers (&quot;the movie length&quot;), %2 the command that reads files, as it is typed.</extracomment>
        <translation>%1, aus einer Mediendatei gelesen, wie %2 sie liest; eine zusätzlich angegebene Option hat Vorrang</translation>
    </message>
    <message>
        <source>unknown command %1; the commands are %2, %3, %4, %5, %6, %7 and %8</source>
        <extracomment>%1 is the command given, quoted; %2 to %8 the commands, as they are typed.</extracomment>
        <translation>unbekannter Befehl %1; die Befehle sind %2, %3, %4, %5, %6, %7 und %8</translation>
    </message>
</context>
<context>
    <name>SettingsMessages</name>
    <message>
        <source>The settings could not be saved in %1: it was saved.</source>
        <translation>Die Einstellungen konnten nicht in %1 gespeichert werden: Die Datei wurde gespeichert.</translation>
    </message>
    <message>
        <source>The settings could not be saved in %1: that name belongs to something other than a file.</source>
        <translation>Die Einstellungen konnten nicht in %1 gespeichert werden: Unter diesem Namen liegt etwas anderes als eine Datei.</translation>
    </message>
    <message>
        <source>The settings could not be saved in %1: the file is read-only.</source>
        <translation>Die Einstellungen konnten nicht in %1 gespeichert werden: Die Datei ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>The settings could not be saved in %1: another copy of Brevolt kept saving in the same folder.</source>
        <translation>Die Einstellungen konnten nicht in %1 gespeichert werden: Eine andere Brevolt-Instanz hat ständig im selben Ordner gespeichert.</translation>
    </message>
    <message>
        <source>The settings could not be saved in %1: a folder or other item named %2 is in the way.</source>
        <extracomment>%2 is the temporary file&apos;s name, beside the settings file.</extracomment>
        <translation>Die Einstellungen konnten nicht in %1 gespeichert werden: Ein Ordner oder anderes Objekt namens %2 ist im Weg.</translation>
    </message>
    <message>
        <source>The settings could not be saved in %1: the file there could not first be kept as %2 (%3), so it is left as it is.</source>
        <extracomment>%2 is the backup&apos;s name, %3 the system&apos;s error.</extracomment>
        <translation>Die Einstellungen konnten nicht in %1 gespeichert werden: Die vorhandene Datei konnte nicht zuerst als %2 aufbewahrt werden (%3) und bleibt daher unverändert.</translation>
    </message>
    <message>
        <source>The settings could not be saved in %1: %2.</source>
        <extracomment>%2 is the system&apos;s error.</extracomment>
        <translation>Die Einstellungen konnten nicht in %1 gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>%1 does not hold 25 settings and could not be kept as %2 (that name belongs to something other than a file): the defaults are in use, and the file is replaced only once it has been kept.</source>
        <translation>%1 enthält nicht 25 Einstellungen und konnte nicht als %2 aufbewahrt werden (unter diesem Namen liegt etwas anderes als eine Datei): Es gelten die Vorgaben, und die Datei wird erst ersetzt, wenn sie aufbewahrt ist.</translation>
    </message>
    <message>
        <source>%1 does not hold 25 settings and could not be kept as %2 (the file is read-only): the defaults are in use, and the file is replaced only once it has been kept.</source>
        <translation>%1 enthält nicht 25 Einstellungen und konnte nicht als %2 aufbewahrt werden (die Datei ist schreibgeschützt): Es gelten die Vorgaben, und die Datei wird erst ersetzt, wenn sie aufbewahrt ist.</translation>
    </message>
    <message>
        <source>%1 does not hold 25 settings and could not be kept as %2 (another copy of Brevolt kept saving in the same folder): the defaults are in use, and the file is replaced only once it has been kept.</source>
        <translation>%1 enthält nicht 25 Einstellungen und konnte nicht als %2 aufbewahrt werden (eine andere Brevolt-Instanz hat ständig im selben Ordner gespeichert): Es gelten die Vorgaben, und die Datei wird erst ersetzt, wenn sie aufbewahrt ist.</translation>
    </message>
    <message>
        <source>%1 does not hold 25 settings and could not be kept as %2 (a folder or other item named %3 is in the way): the defaults are in use, and the file is replaced only once it has been kept.</source>
        <extracomment>%3 is the temporary file&apos;s name, beside the settings file.</extracomment>
        <translation>%1 enthält nicht 25 Einstellungen und konnte nicht als %2 aufbewahrt werden (ein Ordner oder anderes Objekt namens %3 ist im Weg): Es gelten die Vorgaben, und die Datei wird erst ersetzt, wenn sie aufbewahrt ist.</translation>
    </message>
    <message>
        <source>%1 does not hold 25 settings and could not be kept as %2 (%3): the defaults are in use, and the file is replaced only once it has been kept.</source>
        <extracomment>%3 is the system&apos;s error.</extracomment>
        <translation>%1 enthält nicht 25 Einstellungen und konnte nicht als %2 aufbewahrt werden (%3): Es gelten die Vorgaben, und die Datei wird erst ersetzt, wenn sie aufbewahrt ist.</translation>
    </message>
    <message>
        <source>Settings Not Saved</source>
        <translation>Einstellungen nicht gespeichert</translation>
    </message>
    <message>
        <source>%1 The defaults are in use.</source>
        <extracomment>%1 is the sentence that says why the settings could not be saved.</extracomment>
        <translation>%1 Es gelten die Vorgaben.</translation>
    </message>
    <message numerus="yes">
        <source>Lines %1 of %2 do not read as a number: the defaults are used there, and it is kept as %3 before it is next saved.</source>
        <extracomment>%1 is the list of the lines&apos; numbers, whose count chooses the form; %2 is the file, %3 the backup&apos;s name.</extracomment>
        <translation>
            <numerusform>Zeile %1 in %2 lässt sich nicht als Zahl lesen: Dort gilt die Vorgabe, und die Datei wird vor dem nächsten Speichern als %3 aufbewahrt.</numerusform>
            <numerusform>Die Zeilen %1 in %2 lassen sich nicht als Zahlen lesen: Dort gelten die Vorgaben, und die Datei wird vor dem nächsten Speichern als %3 aufbewahrt.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 cannot be read (%2): the defaults are in use, and it is kept as %3 before it is next saved.</source>
        <extracomment>%2 is the system&apos;s error, %3 the backup&apos;s name.</extracomment>
        <translation>%1 kann nicht gelesen werden (%2): Es gelten die Vorgaben, und die Datei wird vor dem nächsten Speichern als %3 aufbewahrt.</translation>
    </message>
    <message>
        <source>%1 is not a file: the defaults are in use, and the settings cannot be saved there.</source>
        <translation>%1 ist keine Datei: Es gelten die Vorgaben, und die Einstellungen können dort nicht gespeichert werden.</translation>
    </message>
    <message numerus="yes">
        <source>Lines %2 of %1 do not read: the Fit to Size window takes its defaults there, and the file is kept as %3 before it is next saved.</source>
        <extracomment>%1 is the file, %2 the numbers of its lines, whose count chooses the form; %3 the backup&apos;s name.</extracomment>
        <translation>
            <numerusform>Die Zeile %2 in %1 lässt sich nicht lesen: Der Zielgrößen-Rechner nimmt dort seine Vorgabe, und die Datei wird vor dem nächsten Speichern als %3 aufbewahrt.</numerusform>
            <numerusform>Die Zeilen %2 in %1 lassen sich nicht lesen: Der Zielgrößen-Rechner nimmt dort seine Vorgaben, und die Datei wird vor dem nächsten Speichern als %3 aufbewahrt.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 could not be read (%2): the Fit to Size window starts from its defaults, and the file is kept as %3 before it is next saved.</source>
        <extracomment>%1 is the file, %2 the system&apos;s error, %3 the backup&apos;s name.</extracomment>
        <translation>%1 konnte nicht gelesen werden (%2): Der Zielgrößen-Rechner startet mit seinen Vorgaben, und die Datei wird vor dem nächsten Speichern als %3 aufbewahrt.</translation>
    </message>
    <message>
        <source>%1 is far too long for the Fit to Size window&apos;s settings: the window starts from its defaults, and the file is kept as %3 before it is next saved.</source>
        <extracomment>%1 is the file, %3 the backup&apos;s name.</extracomment>
        <translation>%1 ist viel zu lang für die Einstellungen des Zielgrößen-Rechners: Das Fenster startet mit seinen Vorgaben, und die Datei wird vor dem nächsten Speichern als %3 aufbewahrt.</translation>
    </message>
    <message>
        <source>%1 belongs to something other than a file: the Fit to Size window starts from its defaults and saves nothing there.</source>
        <extracomment>%1 is the file.</extracomment>
        <translation>Unter %1 liegt etwas anderes als eine Datei: Der Zielgrößen-Rechner startet mit seinen Vorgaben und speichert dort nichts.</translation>
    </message>
    <message>
        <source>%1 is a link to something other than a file: the Fit to Size window starts from its defaults, and saving replaces the link with a file.</source>
        <extracomment>%1 is the file.</extracomment>
        <translation>%1 ist ein Link auf etwas anderes als eine Datei: Der Zielgrößen-Rechner startet mit seinen Vorgaben, und beim Speichern wird der Link durch eine Datei ersetzt.</translation>
    </message>
</context>
<context>
    <name>SheetWriting</name>
    <message>
        <source>Units: 1 MB = %1 KB, 1 KB = %1 bytes, kbps = KB × 8 per second.</source>
        <translation>Einheiten: 1 MB = %1 KB, 1 KB = %1 Bytes, kbps = KB × 8 pro Sekunde.</translation>
    </message>
    <message>
        <source>frames</source>
        <translation>Frames</translation>
    </message>
</context>
<context>
    <name>SizeSheet</name>
    <message>
        <source>%1 GB of a disc label: %1 × %2 B ÷ %3</source>
        <translation>%1 GB laut Herstellerangabe: %1 × %2 B ÷ %3</translation>
    </message>
    <message>
        <source>In the GB of a disc label: %1 B ÷ %2</source>
        <translation>In GB laut Herstellerangabe: %1 B ÷ %2</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Units: 1 GB = %1 MB, 1 MB = %1 KB, 1 KB = %1 bytes; the GB of a disc label is %2 bytes, %3 MB.</source>
        <translation>Einheiten: 1 GB = %1 MB, 1 MB = %1 KB, 1 KB = %1 Bytes; ein GB laut Herstellerangabe hat %2 Bytes, %3 MB.</translation>
    </message>
</context>
<context>
    <name>Splash</name>
    <message>
        <source>Brevolt</source>
        <comment>SplashImage</comment>
        <translation>Brevolt</translation>
    </message>
</context>
<context>
    <name>SplitCommand</name>
    <message>
        <source>the frame ranges to delete, in one copy of the AVI per segment, to split it on keyframes</source>
        <translation>die Frame-Bereiche, die in je einer Kopie der AVI pro Segment zu löschen sind, um sie an Keyframes zu splitten</translation>
    </message>
    <message>
        <source>the size of the AVI in MB</source>
        <translation>die Größe der AVI in MB</translation>
    </message>
    <message>
        <source>N</source>
        <extracomment>What the value of --frames stands for in the help: a number.</extracomment>
        <translation>N</translation>
    </message>
    <message>
        <source>the frame count of the AVI</source>
        <translation>die Frame-Anzahl der AVI</translation>
    </message>
    <message>
        <source>the frames of %1 minutes</source>
        <translation>die Frames von %1 Minuten</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <extracomment>What --segments accepts: two or three segments.</extracomment>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <source>the size of segment 1 in MB</source>
        <translation>die Größe von Segment 1 in MB</translation>
    </message>
    <message>
        <source>the size of segment 2 of three in MB</source>
        <translation>die Größe von Segment 2 bei drei Segmenten in MB</translation>
    </message>
    <message>
        <source>S</source>
        <extracomment>What the value of --keyframe-interval stands for in the help: seconds.</extracomment>
        <translation>S</translation>
    </message>
    <message>
        <source>the seconds from one keyframe to the next</source>
        <translation>die Sekunden von einem Keyframe zum nächsten</translation>
    </message>
    <message>
        <source>%1 is the size of segment 2 of three; give %2</source>
        <translation>%1 ist die Größe von Segment 2 bei drei Segmenten; geben Sie %2 an</translation>
    </message>
    <message>
        <source>Segment %1 would hold no frame: it would start and end at frame %2, and its copy would delete the whole AVI.</source>
        <translation>Segment %1 enthielte keinen Frame: Es würde bei Frame %2 beginnen und enden, und seine Kopie würde die ganze AVI löschen.</translation>
    </message>
    <message>
        <source>%1 holds no video, whose frames the split cuts</source>
        <translation>%1 enthält kein Video, an dessen Frames der Split schneiden könnte</translation>
    </message>
    <message>
        <source>%1 runs at %2 frames/s, the rate of none of the video systems (%3, %4 and %5 frames/s): give %6</source>
        <extracomment>%1 is the file, %2 its frame rate, %3 to %5 the systems&apos; frame rates, %6 the option.</extracomment>
        <translation>%1 läuft mit %2 frames/s, was zu keinem der Videosysteme passt (%3, %4 und %5 frames/s): Geben Sie %6 an</translation>
    </message>
    <message>
        <source>On the file&apos;s keyframes, segment %1 starts at frame %2 (%3 s) and takes %4 MB.</source>
        <extracomment>%1 is the segment&apos;s number, %2 the keyframe it starts on, %3 its time in seconds and %4 the segment&apos;s size in MB.</extracomment>
        <translation>An den Keyframes der Datei beginnt Segment %1 bei Frame %2 (%3 s) und umfasst %4 MB.</translation>
    </message>
    <message>
        <source>the size of the AVI, its frames, its video system, and the keyframe interval from the largest gap between its keyframes</source>
        <translation>die Größe der AVI, ihre Frames, ihr Videosystem und der Keyframe-Abstand nach der größten Lücke zwischen ihren Keyframes</translation>
    </message>
</context>
<context>
    <name>SplitSheet</name>
    <message>
        <source>down to a keyframe: %1 × %2 frames</source>
        <translation>auf Keyframe abgerundet: %1 × %2 Frames</translation>
    </message>
    <message>
        <source>Segment %1: %2 ÷ %3 frames × %4 MB</source>
        <translation>Segment %1: %2 ÷ %3 Frames × %4 MB</translation>
    </message>
    <message>
        <source>Segment %1 comes out larger than the %2 MB asked for: %3 MB − %2 MB</source>
        <translation>Segment %1 wird größer als die gewünschten %2 MB: %3 MB − %2 MB</translation>
    </message>
    <message>
        <source>An AVI of 0 MB has no frame at which a segment ends.</source>
        <translation>Eine AVI von 0 MB hat keinen Frame, an dem ein Segment endet.</translation>
    </message>
    <message>
        <source>Segments 1 and 2 together (%1 MB) need more than the %2 MB of the AVI.</source>
        <translation>Die Segmente 1 und 2 zusammen (%1 MB) brauchen mehr als die %2 MB der AVI.</translation>
    </message>
    <message>
        <source>Segment 1 (%1 MB) needs more than the %2 MB of the AVI.</source>
        <translation>Segment 1 (%1 MB) braucht mehr als die %2 MB der AVI.</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>An empty box of the deletion table.</extracomment>
        <translation>leer</translation>
    </message>
    <message>
        <source>#1 delete %1 to %2; #2 delete %3 to %4 and %5 to %6; #3 delete %7 to %8</source>
        <translation>#1: %1 bis %2 löschen; #2: %3 bis %4 und %5 bis %6 löschen; #3: %7 bis %8 löschen</translation>
    </message>
    <message>
        <source>#1 delete %1 to %2; #2 delete %3 to %4</source>
        <translation>#1: %1 bis %2 löschen; #2: %3 bis %4 löschen</translation>
    </message>
    <message>
        <source>AVI split</source>
        <translation>AVI-Split</translation>
    </message>
    <message>
        <source>Units: sizes in MB; the file counts as growing in proportion to the frame number.</source>
        <translation>Einheiten: Größen in MB; die Dateigröße gilt als proportional zur Frame-Nummer.</translation>
    </message>
    <message>
        <source>Keyframe spacing: %1 frames/s as %2 × %3 s</source>
        <translation>Keyframe-Abstand: %1 frames/s als %2 × %3 s</translation>
    </message>
    <message>
        <source>Left for segment 3: %1 MB − %2 MB</source>
        <translation>Übrig für Segment 3: %1 MB − %2 MB</translation>
    </message>
    <message>
        <source>Left for segment 2: %1 MB − %2 MB</source>
        <translation>Übrig für Segment 2: %1 MB − %2 MB</translation>
    </message>
    <message>
        <source>Segment 1 ends: %1 frames × %2 MB ÷ %3 MB, whole frames</source>
        <translation>Segment 1 endet: %1 Frames × %2 MB ÷ %3 MB, ganze Frames</translation>
    </message>
    <message>
        <source>Segment 2 runs: %1 frames × %2 MB ÷ %3 MB, whole frames</source>
        <translation>Segment 2 umfasst: %1 Frames × %2 MB ÷ %3 MB, ganze Frames</translation>
    </message>
    <message>
        <source>Segment 3 starts: %1 + %2</source>
        <translation>Segment 3 beginnt: %1 + %2</translation>
    </message>
    <message>
        <source>Duration: %1 frames ÷ %2 frames/s</source>
        <translation>Dauer: %1 Frames ÷ %2 frames/s</translation>
    </message>
    <message>
        <source>as hours, minutes, seconds</source>
        <translation>in Stunden, Minuten, Sekunden</translation>
    </message>
    <message>
        <source>Whole keyframe intervals: %1 ÷ %2 frames</source>
        <translation>Ganze Keyframe-Intervalle: %1 ÷ %2 Frames</translation>
    </message>
    <message>
        <source>segment %1</source>
        <translation>Segment %1</translation>
    </message>
    <message>
        <source>the AVI</source>
        <extracomment>Follows &quot;of&quot; in the bar&apos;s legend: &quot;of the 1,300 MB of the AVI&quot;.</extracomment>
        <translation>der AVI</translation>
    </message>
    <message>
        <source>On the file&apos;s keyframes, segment %1 starts at %2 s</source>
        <extracomment>%1 is the segment&apos;s number, %2 the second of the file it starts at.</extracomment>
        <translation>An den Keyframes der Datei beginnt Segment %1 bei %2 s</translation>
    </message>
    <message>
        <source>Segment %1 on the file&apos;s keyframes: %2 bytes</source>
        <extracomment>%1 is the segment&apos;s number, %2 the bytes it takes of the file.</extracomment>
        <translation>Segment %1 an den Keyframes der Datei: %2 Bytes</translation>
    </message>
    <message>
        <source>In the file, segment %1 comes out larger than the %2 MB asked for: %3 MB − %2 MB</source>
        <extracomment>%1 is the segment&apos;s number, %2 the MB asked for it, %3 the MB it takes of the file.</extracomment>
        <translation>In der Datei wird Segment %1 größer als die gewünschten %2 MB: %3 MB − %2 MB</translation>
    </message>
</context>
<context>
    <name>SuggestedBitrateWords</name>
    <message>
        <source>320kbps (Maximum)</source>
        <translation>320kbps (Maximum)</translation>
    </message>
    <message>
        <source>256kbps (Excellent)</source>
        <translation>256kbps (hervorragend)</translation>
    </message>
    <message>
        <source>224kbps (Excellent)</source>
        <translation>224kbps (hervorragend)</translation>
    </message>
    <message>
        <source>192kbps (Excellent)</source>
        <translation>192kbps (hervorragend)</translation>
    </message>
    <message>
        <source>160kbps (Very Good)</source>
        <translation>160kbps (sehr gut)</translation>
    </message>
    <message>
        <source>128kbps (Good)</source>
        <translation>128kbps (gut)</translation>
    </message>
    <message>
        <source>112kbps (Medium)</source>
        <translation>112kbps (mittel)</translation>
    </message>
    <message>
        <source>96kbps (Poor)</source>
        <translation>96kbps (schlecht)</translation>
    </message>
    <message>
        <source>64kbps (Very Poor)</source>
        <translation>64kbps (sehr schlecht)</translation>
    </message>
    <message>
        <source>56kbps (Very Poor)</source>
        <translation>56kbps (sehr schlecht)</translation>
    </message>
    <message>
        <source>48kbps (Pathetic)</source>
        <translation>48kbps (miserabel)</translation>
    </message>
    <message>
        <source>40kbps (Pathetic)</source>
        <translation>40kbps (miserabel)</translation>
    </message>
    <message>
        <source>32kbps (Pathetic)</source>
        <translation>32kbps (miserabel)</translation>
    </message>
    <message>
        <source>Inadequate Space</source>
        <translation>Zu wenig Platz</translation>
    </message>
</context>
<context>
    <name>VideoBitrateSheet</name>
    <message>
        <source>The audio needs %1 MB</source>
        <translation>Das Audio braucht %1 MB</translation>
    </message>
    <message>
        <source>The extra material needs %1 MB</source>
        <translation>Das weitere Material braucht %1 MB</translation>
    </message>
    <message>
        <source>The interleave overhead needs %1 MB</source>
        <translation>Der Interleaving-Overhead braucht %1 MB</translation>
    </message>
    <message>
        <source>The audio (%1 MB) and the extra material (%2 MB) need %3 MB</source>
        <translation>Das Audio (%1 MB) und das weitere Material (%2 MB) brauchen %3 MB</translation>
    </message>
    <message>
        <source>The audio (%1 MB) and the interleave overhead (%2 MB) need %3 MB</source>
        <translation>Das Audio (%1 MB) und der Interleaving-Overhead (%2 MB) brauchen %3 MB</translation>
    </message>
    <message>
        <source>The extra material (%1 MB) and the interleave overhead (%2 MB) need %3 MB</source>
        <translation>Das weitere Material (%1 MB) und der Interleaving-Overhead (%2 MB) brauchen %3 MB</translation>
    </message>
    <message>
        <source>The audio (%1 MB), the extra material (%2 MB) and the interleave overhead (%3 MB) need %4 MB</source>
        <translation>Das Audio (%1 MB), das weitere Material (%2 MB) und der Interleaving-Overhead (%3 MB) brauchen %4 MB</translation>
    </message>
    <message>
        <source>A movie of 0 minutes has no bitrate.</source>
        <translation>Ein Film von 0 Minuten hat keine Bitrate.</translation>
    </message>
    <message>
        <source>The movie length, %1 minutes, is below 0: it has no bitrate.</source>
        <translation>Die Filmlänge von %1 Minuten liegt unter 0: Dafür gibt es keine Bitrate.</translation>
    </message>
    <message>
        <source>The video bitrate, %1 kbps, is less than one half and rounds to nothing.</source>
        <translation>Die Videobitrate von %1 kbps liegt unter einem halben kbps und wird auf null gerundet.</translation>
    </message>
    <message>
        <source>The discs hold %1 MB: nothing is left.</source>
        <translation>Die CDs fassen %1 MB: Es bleibt nichts übrig.</translation>
    </message>
    <message>
        <source>%1, more than the %2 MB of the discs.</source>
        <extracomment>%1 says what the parts beside the video need: &quot;The audio (93.8 MB) and the extra material (600 MB) need 693.8 MB&quot;.</extracomment>
        <translation>%1, mehr als die %2 MB der CDs.</translation>
    </message>
    <message>
        <source>%1, all of the %2 MB of the discs.</source>
        <extracomment>%1 says what the parts beside the video need: &quot;The extra material needs 650 MB&quot;.</extracomment>
        <translation>%1, also die gesamten %2 MB der CDs.</translation>
    </message>
    <message>
        <source>Video bitrate</source>
        <translation>Videobitrate</translation>
    </message>
    <message>
        <source>Discs: %1 × %2 MB</source>
        <translation>CDs: %1 × %2 MB</translation>
    </message>
    <message>
        <source>Extra material: %1 MB</source>
        <translation>Weiteres Material: %1 MB</translation>
    </message>
    <message>
        <source>Interleave overhead: %1 KB/s × %2 s</source>
        <translation>Interleaving-Overhead: %1 KB/s × %2 s</translation>
    </message>
    <message>
        <source>Left for audio and video</source>
        <translation>Übrig für Audio und Video</translation>
    </message>
    <message>
        <source>− audio %1 kbps</source>
        <translation>− Audio %1 kbps</translation>
    </message>
    <message>
        <source>video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>extra material</source>
        <translation>weiteres Material</translation>
    </message>
    <message>
        <source>interleave overhead</source>
        <translation>Interleaving-Overhead</translation>
    </message>
    <message>
        <source>the discs</source>
        <extracomment>Follows &quot;of&quot; in the bar&apos;s legend: &quot;of the 650 MB of the discs&quot;.</extracomment>
        <translation>der CDs</translation>
    </message>
</context>
<context>
    <name>VideoCommand</name>
    <message>
        <source>the video bitrate in kbps that fits on the discs beside the audio, the extra material and the interleave overhead</source>
        <translation>die Videobitrate in kbps, die neben Audio, weiterem Material und Interleaving-Overhead auf die CDs passt</translation>
    </message>
    <message>
        <source>MIN</source>
        <extracomment>What the value of --length stands for in the help: minutes.</extracomment>
        <translation>MIN</translation>
    </message>
    <message>
        <source>the movie length in minutes</source>
        <translation>die Filmlänge in Minuten</translation>
    </message>
    <message>
        <source>N</source>
        <extracomment>What the value of --discs stands for in the help: a number.</extracomment>
        <translation>N</translation>
    </message>
    <message>
        <source>the number of discs</source>
        <translation>die Anzahl der CDs</translation>
    </message>
    <message>
        <source>the capacity of a disc in MB</source>
        <translation>die Kapazität einer CD in MB</translation>
    </message>
    <message>
        <source>the audio bitrate in kbps</source>
        <translation>die Audiobitrate in kbps</translation>
    </message>
    <message>
        <source>the MB kept for other material</source>
        <translation>die für weiteres Material reservierten MB</translation>
    </message>
    <message>
        <source>Estimated quality: %1</source>
        <translation>Geschätzte Qualität: %1</translation>
    </message>
    <message>
        <source>the movie length and, for a file with one audio track, the audio bitrate</source>
        <translation>die Filmlänge und, bei einer Datei mit nur einer Audiospur, die Audiobitrate</translation>
    </message>
</context>
<context>
    <name>VideoQualityWords</name>
    <message>
        <source>Very Poor</source>
        <translation>Sehr schlecht</translation>
    </message>
    <message>
        <source>Poor</source>
        <translation>Schlecht</translation>
    </message>
    <message>
        <source>Medium-Poor</source>
        <translation>Mittel bis schlecht</translation>
    </message>
    <message>
        <source>Average-Good</source>
        <translation>Mittel bis gut</translation>
    </message>
    <message>
        <source>Very Good</source>
        <translation>Sehr gut</translation>
    </message>
    <message>
        <source>Excellent</source>
        <translation>Hervorragend</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>Max. setting is 6000</source>
        <translation>Max. Einstellung: 6000</translation>
    </message>
</context>
<context>
    <name>WebUpdate</name>
    <message>
        <source>Brevolt : Web Update Panel</source>
        <translation>Brevolt : Web-Update</translation>
    </message>
    <message>
        <source>Connect to Quindel&apos;s Website and check for program updates.</source>
        <comment>DescriptionNote</comment>
        <translation>Mit Quindels Website verbinden und nach Programm-Updates suchen.</translation>
    </message>
    <message>
        <source>Internet connection required</source>
        <comment>ConnectionNote</comment>
        <translation>Internetverbindung erforderlich</translation>
    </message>
    <message>
        <source>Update Panel :</source>
        <comment>HeadingNote</comment>
        <translation>Web-Update:</translation>
    </message>
    <message>
        <source>Update page</source>
        <comment>WebBrowser</comment>
        <translation>Update-Seite</translation>
    </message>
</context>
<context>
    <name>WindowRegistry</name>
    <message>
        <source>%1.%2 failed: %3</source>
        <extracomment>%1.%2 names the window and its handler, %3 says what went wrong.</extracomment>
        <translation>%1.%2 fehlgeschlagen: %3</translation>
    </message>
    <message>
        <source>unknown exception</source>
        <translation>unbekannte Ausnahme</translation>
    </message>
    <message>
        <source>window not registered: %1</source>
        <translation>Fenster nicht registriert: %1</translation>
    </message>
</context>
<context>
    <name>WorkingHtml</name>
    <message>
        <source>of the %1 %2 of %3</source>
        <translation>von den %1 %2 %3</translation>
    </message>
</context>
<context>
    <name>WorkingSheet</name>
    <message>
        <source>Shown as %1</source>
        <translation>Angezeigt als %1</translation>
    </message>
    <message>
        <source>Shown as nothing. %1</source>
        <translation>Nichts angezeigt. %1</translation>
    </message>
</context>
<context>
    <name>WorkingTip</name>
    <message>
        <source>Copy Working</source>
        <translation>Rechenweg kopieren</translation>
    </message>
</context>
</TS>
