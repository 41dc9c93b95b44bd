<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AVISplit</name>
    <message>
        <source>*For DivX without  scene detection*</source>
        <comment>KeyframeNote</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AVI Size (MB)</source>
        <comment>AVIsize</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AVI Size (MB):</source>
        <comment>AVIsizeCaption</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brevolt : AVI Splitting Calc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DVD/Codec Settings</source>
        <comment>CodecSettingsFrame</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duration hours</source>
        <comment>Time1</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duration minutes</source>
        <comment>Time2</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duration seconds</source>
        <comment>Time3</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duration:</source>
        <comment>DurationCaption</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General Settings</source>
        <comment>GeneralSettingsFrame</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keyframe every (sec)</source>
        <comment>KeyFs</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keyframe every:</source>
        <comment>KeyFsCaption</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keyframes</source>
        <comment>KeyFr</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keyframes:</source>
        <comment>KeyFrCaption</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NTSC 23.976</source>
        <comment>System</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NTSC 29.97</source>
        <comment>System</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No. of Segments:</source>
        <comment>SegsCaption</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No:</source>
        <comment>TableNoCaption</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PAL</source>
        <comment>System</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment</source>
        <comment>TableSegmentCaption</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment 1 second selection end</source>
        <comment>SetF</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment 1 second selection start</source>
        <comment>SetF</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment 1 size (MB)</source>
        <comment>Size1</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment 2 first selection end</source>
        <comment>SetF</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment 2 first selection start</source>
        <comment>SetF</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment 2 second selection end</source>
        <comment>SetF</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment 2 second selection start</source>
        <comment>SetF</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment 2 size (MB)</source>
        <comment>Size2</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment 3 first selection end</source>
        <comment>SetF</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment 3 first selection start</source>
        <comment>SetF</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment 3 size (MB)</source>
        <comment>Size3</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment No:</source>
        <comment>SegmentNoCaption</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select and DELETE indicated frame ranges:</source>
        <comment>DeleteRangesCaption</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selection End</source>
        <comment>FirstEndCaption</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selection End</source>
        <comment>SecondEndCaption</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selection Start</source>
        <comment>FirstStartCaption</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selection Start</source>
        <comment>SecondStartCaption</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size (MB):</source>
        <comment>SizeCaption</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System:</source>
        <comment>SystemCaption</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Frames</source>
        <comment>Frames</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Frames:</source>
        <comment>FramesCaption</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>h</source>
        <comment>HoursUnit</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m</source>
        <comment>MinutesUnit</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>s</source>
        <comment>SecondsUnit</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sec</source>
        <comment>KeyFsUnit</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AboutWin</name>
    <message>
        <source>About Calculator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brevolt</source>
        <comment>TitleImage</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brevolt is a collection of calculators for the various steps of most DVD-to-AVI/xVCD methods.</source>
        <comment>DescriptionNote</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check For Updates</source>
        <comment>WebUpdateBtn</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect to the Internet and:</source>
        <comment>UpdateCaption</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-Mail :</source>
        <comment>EmailCaption</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For help using this program refer to the readme.txt file.</source>
        <comment>HelpNote</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free to use and to share.</source>
        <comment>LicenceNote</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Release 4 (v2.4)  for Windows 9x/Me/2000</source>
        <comment>ReleaseNote</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>URL :</source>
        <comment>WebsiteCaption</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video bitrate, space, audio, splitting and conversions</source>
        <comment>SubtitleImage</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>brevolt@example.org</source>
        <comment>email</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>https://www.example.org/brevolt/</source>
        <comment>website</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Advanced</name>
    <message>
        <source>(frames)</source>
        <comment>FramesUnit</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t Calculate Interleaving</source>
        <comment>InterlOpt</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interleave audio every:</source>
        <comment>InterleaveEveryCaption</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interleave time (ms)</source>
        <comment>Itime</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interleaving Settings</source>
        <comment>InterleavingFrame</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NTSC 23.976 fps</source>
        <comment>InterlOpt</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NTSC 23.976 fps frames</source>
        <comment>Iframe2</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NTSC 29.97 fps</source>
        <comment>InterlOpt</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NTSC 29.97 fps frames</source>
        <comment>Iframe3</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <comment>OkButton</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PAL 25 fps</source>
        <comment>InterlOpt</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PAL 25 fps frames</source>
        <comment>Iframe1</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time (ms)</source>
        <comment>InterlOpt</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AudioCalc</name>
    <message>
        <source>128kbps (Good)</source>
        <comment>Qual</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced</source>
        <comment>AdvancedButton</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brevolt : Audio Bitrate Calc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interleaving</source>
        <comment>Interl</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interleaving:</source>
        <comment>InterleavingCaption</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Movie Length (min) :</source>
        <comment>MovieLengthCaption</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ON</source>
        <comment>Interl</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resulting Bitrate :</source>
        <comment>ResultCaption</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <comment>AudioSettingsFrame</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suggested Bitrate</source>
        <comment>Qual</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suggested Bitrate :</source>
        <comment>SuggestionCaption</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target AVI Size (MB) :</source>
        <comment>TargetCaption</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Only AVI Size (MB) :</source>
        <comment>SourceCaption</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kbps</source>
        <comment>ResultUnit</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BitrateCalc</name>
    <message>
        <source>Advanced</source>
        <comment>AdvancedButton</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Bitrate (kbps) :</source>
        <comment>AudioCaption</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basic Settings</source>
        <comment>BasicSettingsFrame</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brevolt : Video Bitrate Calc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CD Capacity (MB) :</source>
        <comment>CapacityCaption</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Estimated Quality</source>
        <comment>Qual</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Estimated Quality :</source>
        <comment>QualityCaption</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Estimated Video Bitrate :</source>
        <comment>ResultCaption</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra Settings</source>
        <comment>ExtraSettingsFrame</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra space for other material (MB) :</source>
        <comment>ExtraCaption</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hours</source>
        <comment>Time1</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hr:Min:Secs :</source>
        <comment>TimeCaption</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interleaving</source>
        <comment>Interl</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interleaving:</source>
        <comment>InterleavingCaption</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium</source>
        <comment>Qual</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minutes</source>
        <comment>Time2</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Movie Length (Mins) :</source>
        <comment>MovieLengthCaption</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No.Of CD&apos;s :</source>
        <comment>CDsCaption</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ON</source>
        <comment>Interl</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seconds</source>
        <comment>Time3</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kbps</source>
        <comment>ResultUnit</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BrowserView</name>
    <message>
        <source>Open the update page in your browser: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DefaultW</name>
    <message>
        <source>Are you sure?</source>
        <comment>QuestionNote</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load Default Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <comment>NoButton</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <comment>YesButton</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HDCalc</name>
    <message>
        <source>Audio</source>
        <comment>AudioF</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitrate (kbps)</source>
        <comment>Video</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brevolt : HD Space Calc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hard Disk Space Required (MB)</source>
        <comment>Result</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hard Disk Space Required (MB) :</source>
        <comment>ResultCaption</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label3</source>
        <comment>Result</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Movie Length</source>
        <comment>MLength</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Movie Length</source>
        <comment>MLengthF</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other (kbps):</source>
        <comment>Audio</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other audio bitrate (kbps)</source>
        <comment>OtherAudioCaption</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size (MB)</source>
        <comment>Video</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video</source>
        <comment>VideoF</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video bitrate (kbps)</source>
        <comment>Video1</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video size (MB)</source>
        <comment>Video2</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WAV 44.1kHz</source>
        <comment>Audio</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WAV 48kHz</source>
        <comment>Audio</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>min</source>
        <comment>MovieLengthUnit</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainProg</name>
    <message>
        <source>AVI Splitting Calc</source>
        <comment>AVISplitC</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About...</source>
        <comment>About</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Bitrate Calc</source>
        <comment>AudioBC</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brevolt</source>
        <comment>TitleImage</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brevolt (release 4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculate the DivX ;-) Low-Motion bitrate based on movie length and target size.</source>
        <comment>VideoBCLabel</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculate the optimal MP3/WMA bitrate after encoding the video.</source>
        <comment>AudioBCLabel</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculate the space for the AVI and WAV or AC3 files produced by DVD2Mpeg or Flask.</source>
        <comment>HDCLabel</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculate which frames to delete for spliting the AVI to 2 or 3 parts.</source>
        <comment>AVISplitCLabel</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculators</source>
        <comment>Calculators</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra</source>
        <comment>ExtraFrame</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HD Space Calc</source>
        <comment>HDC</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load Defaults</source>
        <comment>Defaults</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick Converter</source>
        <comment>QuickCon</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quindel&apos;s Website</source>
        <comment>Webs</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Settings</source>
        <comment>SaveSettings</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Settings On Exit</source>
        <comment>SaveOnExit</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Bitrate Calc</source>
        <comment>VideoBC</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video bitrate, space, audio, splitting and conversions</source>
        <comment>SubtitleImage</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows Calculator</source>
        <comment>WinCalc</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QuickC</name>
    <message>
        <source>B</source>
        <comment>B</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B</source>
        <comment>BUnit</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brevolt : Quick Convert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bytes / KB&apos;s / MB&apos;s / GB&apos;s</source>
        <comment>SizeFrame</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frames</source>
        <comment>Frames</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frames</source>
        <comment>FramesUnit</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GB</source>
        <comment>GB</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GB</source>
        <comment>GBUnit</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hours</source>
        <comment>Time1</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hr:Min:Sec</source>
        <comment>TimeCaption</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KB</source>
        <comment>KB</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KB</source>
        <comment>KBUnit</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length (min)</source>
        <comment>Min</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MB</source>
        <comment>MB</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MB</source>
        <comment>MBUnit</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minutes</source>
        <comment>Time2</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NTSC 23.976</source>
        <comment>System</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NTSC 29.97</source>
        <comment>System</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PAL</source>
        <comment>System</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seconds</source>
        <comment>Time3</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time / Frames</source>
        <comment>TimeFrame</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>min</source>
        <comment>MinUnit</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Splash</name>
    <message>
        <source>Brevolt</source>
        <comment>SplashImage</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WebUpdate</name>
    <message>
        <source>Brevolt : Web Update Panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect to Quindel&apos;s Website and check for program updates.</source>
        <comment>DescriptionNote</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internet connection required</source>
        <comment>ConnectionNote</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update Panel :</source>
        <comment>HeadingNote</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update page</source>
        <comment>WebBrowser</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WorkingHtml</name>
    <message>
        <source>of the %1 %2 of %3</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WorkingTip</name>
    <message>
        <source>Copy Working</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
