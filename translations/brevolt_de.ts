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
        <source>Free to use and to share.</source>
        <comment>LicenceNote</comment>
        <translation>Darf frei genutzt und weitergegeben werden.</translation>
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
</context>
<context>
    <name>BrowserView</name>
    <message>
        <source>Open the update page in your browser: %1</source>
        <translation>Öffnen Sie die Update-Seite in Ihrem Browser: %1</translation>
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
