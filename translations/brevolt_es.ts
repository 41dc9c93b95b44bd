<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AVISplit</name>
    <message>
        <source>*For DivX without  scene detection*</source>
        <comment>KeyframeNote</comment>
        <translation>*Para DivX sin detección de escenas*</translation>
    </message>
    <message>
        <source>AVI Size (MB)</source>
        <comment>AVIsize</comment>
        <translation>Tamaño del AVI (MB)</translation>
    </message>
    <message>
        <source>AVI Size (MB):</source>
        <comment>AVIsizeCaption</comment>
        <translation>Tamaño AVI (MB):</translation>
    </message>
    <message>
        <source>Brevolt : AVI Splitting Calc</source>
        <translation>Brevolt : Calculadora de corte de AVI</translation>
    </message>
    <message>
        <source>DVD/Codec Settings</source>
        <comment>CodecSettingsFrame</comment>
        <translation>Ajustes de DVD/códec</translation>
    </message>
    <message>
        <source>Duration hours</source>
        <comment>Time1</comment>
        <translation>Horas de duración</translation>
    </message>
    <message>
        <source>Duration minutes</source>
        <comment>Time2</comment>
        <translation>Minutos de duración</translation>
    </message>
    <message>
        <source>Duration seconds</source>
        <comment>Time3</comment>
        <translation>Segundos de duración</translation>
    </message>
    <message>
        <source>Duration:</source>
        <comment>DurationCaption</comment>
        <translation>Duración:</translation>
    </message>
    <message>
        <source>General Settings</source>
        <comment>GeneralSettingsFrame</comment>
        <translation>Ajustes generales</translation>
    </message>
    <message>
        <source>Keyframe every (sec)</source>
        <comment>KeyFs</comment>
        <translation>Keyframe cada (segundos)</translation>
    </message>
    <message>
        <source>Keyframe every:</source>
        <comment>KeyFsCaption</comment>
        <translation>Keyframe cada:</translation>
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
        <translation>N.º de segmentos:</translation>
    </message>
    <message>
        <source>No:</source>
        <comment>TableNoCaption</comment>
        <translation>N.º:</translation>
    </message>
    <message>
        <source>PAL</source>
        <comment>System</comment>
        <translation>PAL</translation>
    </message>
    <message>
        <source>Segment</source>
        <comment>TableSegmentCaption</comment>
        <translation>Segmento</translation>
    </message>
    <message>
        <source>Segment 1 second selection end</source>
        <comment>SetF</comment>
        <translation>Segmento 1, fin de la segunda selección</translation>
    </message>
    <message>
        <source>Segment 1 second selection start</source>
        <comment>SetF</comment>
        <translation>Segmento 1, inicio de la segunda selección</translation>
    </message>
    <message>
        <source>Segment 1 size (MB)</source>
        <comment>Size1</comment>
        <translation>Tamaño del segmento 1 (MB)</translation>
    </message>
    <message>
        <source>Segment 2 first selection end</source>
        <comment>SetF</comment>
        <translation>Segmento 2, fin de la primera selección</translation>
    </message>
    <message>
        <source>Segment 2 first selection start</source>
        <comment>SetF</comment>
        <translation>Segmento 2, inicio de la primera selección</translation>
    </message>
    <message>
        <source>Segment 2 second selection end</source>
        <comment>SetF</comment>
        <translation>Segmento 2, fin de la segunda selección</translation>
    </message>
    <message>
        <source>Segment 2 second selection start</source>
        <comment>SetF</comment>
        <translation>Segmento 2, inicio de la segunda selección</translation>
    </message>
    <message>
        <source>Segment 2 size (MB)</source>
        <comment>Size2</comment>
        <translation>Tamaño del segmento 2 (MB)</translation>
    </message>
    <message>
        <source>Segment 3 first selection end</source>
        <comment>SetF</comment>
        <translation>Segmento 3, fin de la primera selección</translation>
    </message>
    <message>
        <source>Segment 3 first selection start</source>
        <comment>SetF</comment>
        <translation>Segmento 3, inicio de la primera selección</translation>
    </message>
    <message>
        <source>Segment 3 size (MB)</source>
        <comment>Size3</comment>
        <translation>Tamaño del segmento 3 (MB)</translation>
    </message>
    <message>
        <source>Segment No:</source>
        <comment>SegmentNoCaption</comment>
        <translation>Segmento n.º:</translation>
    </message>
    <message>
        <source>Select and DELETE indicated frame ranges:</source>
        <comment>DeleteRangesCaption</comment>
        <translation>Seleccione y BORRE estos rangos de frames:</translation>
    </message>
    <message>
        <source>Selection End</source>
        <comment>FirstEndCaption</comment>
        <translation>Fin selección</translation>
    </message>
    <message>
        <source>Selection End</source>
        <comment>SecondEndCaption</comment>
        <translation>Fin selección</translation>
    </message>
    <message>
        <source>Selection Start</source>
        <comment>FirstStartCaption</comment>
        <translation>Inicio selección</translation>
    </message>
    <message>
        <source>Selection Start</source>
        <comment>SecondStartCaption</comment>
        <translation>Inicio selección</translation>
    </message>
    <message>
        <source>Size (MB):</source>
        <comment>SizeCaption</comment>
        <translation>Tamaño (MB):</translation>
    </message>
    <message>
        <source>System:</source>
        <comment>SystemCaption</comment>
        <translation>Sistema:</translation>
    </message>
    <message>
        <source>Total Frames</source>
        <comment>Frames</comment>
        <translation>Frames totales</translation>
    </message>
    <message>
        <source>Total Frames:</source>
        <comment>FramesCaption</comment>
        <translation>Frames totales:</translation>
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
        <translation>s</translation>
    </message>
</context>
<context>
    <name>AboutWin</name>
    <message>
        <source>About Calculator</source>
        <translation>Acerca de la calculadora</translation>
    </message>
    <message>
        <source>Brevolt</source>
        <comment>TitleImage</comment>
        <translation>Brevolt</translation>
    </message>
    <message>
        <source>Brevolt is a collection of calculators for the various steps of most DVD-to-AVI/xVCD methods.</source>
        <comment>DescriptionNote</comment>
        <translation>Brevolt es un conjunto de calculadoras para los distintos pasos de la mayoría de métodos de DVD a AVI/xVCD.</translation>
    </message>
    <message>
        <source>Check For Updates</source>
        <comment>WebUpdateBtn</comment>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>Connect to the Internet and:</source>
        <comment>UpdateCaption</comment>
        <translation>Conéctese a Internet y:</translation>
    </message>
    <message>
        <source>E-Mail :</source>
        <comment>EmailCaption</comment>
        <translation>Correo:</translation>
    </message>
    <message>
        <source>For help using this program refer to the readme.txt file.</source>
        <comment>HelpNote</comment>
        <translation>Para obtener ayuda, consulte el archivo readme.txt.</translation>
    </message>
    <message>
        <source>Free to use and to share.</source>
        <comment>LicenceNote</comment>
        <translation>Libre para usar y compartir.</translation>
    </message>
    <message>
        <source>Release 4 (v2.4)  for Windows 9x/Me/2000</source>
        <comment>ReleaseNote</comment>
        <translation>Versión 4 (v2.4)  para Windows 9x/Me/2000</translation>
    </message>
    <message>
        <source>URL :</source>
        <comment>WebsiteCaption</comment>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Video bitrate, space, audio, splitting and conversions</source>
        <comment>SubtitleImage</comment>
        <translation>Bitrate de vídeo, espacio, audio, corte y conversiones</translation>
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
        <translation>(frames)</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avanzado</translation>
    </message>
    <message>
        <source>Don&apos;t Calculate Interleaving</source>
        <comment>InterlOpt</comment>
        <translation>No calcular el interleaving</translation>
    </message>
    <message>
        <source>Interleave audio every:</source>
        <comment>InterleaveEveryCaption</comment>
        <translation>Interleaving de audio cada:</translation>
    </message>
    <message>
        <source>Interleave time (ms)</source>
        <comment>Itime</comment>
        <translation>Tiempo de interleaving (ms)</translation>
    </message>
    <message>
        <source>Interleaving Settings</source>
        <comment>InterleavingFrame</comment>
        <translation>Ajustes de interleaving</translation>
    </message>
    <message>
        <source>NTSC 23.976 fps</source>
        <comment>InterlOpt</comment>
        <translation>NTSC 23.976 fps</translation>
    </message>
    <message>
        <source>NTSC 23.976 fps frames</source>
        <comment>Iframe2</comment>
        <translation>Frames a NTSC 23.976 fps</translation>
    </message>
    <message>
        <source>NTSC 29.97 fps</source>
        <comment>InterlOpt</comment>
        <translation>NTSC 29.97 fps</translation>
    </message>
    <message>
        <source>NTSC 29.97 fps frames</source>
        <comment>Iframe3</comment>
        <translation>Frames a NTSC 29.97 fps</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>OkButton</comment>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>PAL 25 fps</source>
        <comment>InterlOpt</comment>
        <translation>PAL 25 fps</translation>
    </message>
    <message>
        <source>PAL 25 fps frames</source>
        <comment>Iframe1</comment>
        <translation>Frames a PAL 25 fps</translation>
    </message>
    <message>
        <source>Time (ms)</source>
        <comment>InterlOpt</comment>
        <translation>Tiempo (ms)</translation>
    </message>
</context>
<context>
    <name>AudioCalc</name>
    <message>
        <source>128kbps (Good)</source>
        <comment>Qual</comment>
        <translation>128kbps (Buena)</translation>
    </message>
    <message>
        <source>Advanced</source>
        <comment>AdvancedButton</comment>
        <translation>Avanzado</translation>
    </message>
    <message>
        <source>Brevolt : Audio Bitrate Calc</source>
        <translation>Brevolt : Calculadora de bitrate de audio</translation>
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
        <translation>Duración (min):</translation>
    </message>
    <message>
        <source>ON</source>
        <comment>Interl</comment>
        <translation>SÍ</translation>
    </message>
    <message>
        <source>Resulting Bitrate :</source>
        <comment>ResultCaption</comment>
        <translation>Bitrate resultante:</translation>
    </message>
    <message>
        <source>Settings</source>
        <comment>AudioSettingsFrame</comment>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Suggested Bitrate</source>
        <comment>Qual</comment>
        <translation>Bitrate sugerido</translation>
    </message>
    <message>
        <source>Suggested Bitrate :</source>
        <comment>SuggestionCaption</comment>
        <translation>Bitrate sugerido:</translation>
    </message>
    <message>
        <source>Target AVI Size (MB) :</source>
        <comment>TargetCaption</comment>
        <translation>Tamaño AVI final (MB):</translation>
    </message>
    <message>
        <source>Video Only AVI Size (MB) :</source>
        <comment>SourceCaption</comment>
        <translation>Tamaño AVI solo vídeo (MB):</translation>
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
        <translation>Avanzado</translation>
    </message>
    <message>
        <source>Audio Bitrate (kbps) :</source>
        <comment>AudioCaption</comment>
        <translation>Bitrate de audio (kbps):</translation>
    </message>
    <message>
        <source>Basic Settings</source>
        <comment>BasicSettingsFrame</comment>
        <translation>Ajustes básicos</translation>
    </message>
    <message>
        <source>Brevolt : Video Bitrate Calc</source>
        <translation>Brevolt : Calculadora de bitrate de vídeo</translation>
    </message>
    <message>
        <source>CD Capacity (MB) :</source>
        <comment>CapacityCaption</comment>
        <translation>Capacidad del CD (MB):</translation>
    </message>
    <message>
        <source>Estimated Quality</source>
        <comment>Qual</comment>
        <translation>Calidad estimada</translation>
    </message>
    <message>
        <source>Estimated Quality :</source>
        <comment>QualityCaption</comment>
        <translation>Calidad estimada:</translation>
    </message>
    <message>
        <source>Estimated Video Bitrate :</source>
        <comment>ResultCaption</comment>
        <translation>Bitrate de vídeo estimado:</translation>
    </message>
    <message>
        <source>Extra Settings</source>
        <comment>ExtraSettingsFrame</comment>
        <translation>Ajustes adicionales</translation>
    </message>
    <message>
        <source>Extra space for other material (MB) :</source>
        <comment>ExtraCaption</comment>
        <translation>Espacio extra para otro material (MB):</translation>
    </message>
    <message>
        <source>Hours</source>
        <comment>Time1</comment>
        <translation>Horas</translation>
    </message>
    <message>
        <source>Hr:Min:Secs :</source>
        <comment>TimeCaption</comment>
        <translation>H:Min:Seg:</translation>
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
        <translation>Media</translation>
    </message>
    <message>
        <source>Minutes</source>
        <comment>Time2</comment>
        <translation>Minutos</translation>
    </message>
    <message>
        <source>Movie Length (Mins) :</source>
        <comment>MovieLengthCaption</comment>
        <translation>Duración (min):</translation>
    </message>
    <message>
        <source>No.Of CD&apos;s :</source>
        <comment>CDsCaption</comment>
        <translation>N.º de CD:</translation>
    </message>
    <message>
        <source>ON</source>
        <comment>Interl</comment>
        <translation>SÍ</translation>
    </message>
    <message>
        <source>Seconds</source>
        <comment>Time3</comment>
        <translation>Segundos</translation>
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
        <translation>Abra la página de actualizaciones en su navegador: %1</translation>
    </message>
</context>
<context>
    <name>DefaultW</name>
    <message>
        <source>Are you sure?</source>
        <comment>QuestionNote</comment>
        <translation>¿Está seguro?</translation>
    </message>
    <message>
        <source>Load Default Settings</source>
        <translation>Cargar ajustes predeterminados</translation>
    </message>
    <message>
        <source>No</source>
        <comment>NoButton</comment>
        <translation>No</translation>
    </message>
    <message>
        <source>Yes</source>
        <comment>YesButton</comment>
        <translation>Sí</translation>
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
        <translation>Brevolt : Calculadora de espacio en disco</translation>
    </message>
    <message>
        <source>Hard Disk Space Required (MB)</source>
        <comment>Result</comment>
        <translation>Espacio en disco necesario (MB)</translation>
    </message>
    <message>
        <source>Hard Disk Space Required (MB) :</source>
        <comment>ResultCaption</comment>
        <translation>Espacio en disco necesario (MB):</translation>
    </message>
    <message>
        <source>Label3</source>
        <comment>Result</comment>
        <translation>Label3</translation>
    </message>
    <message>
        <source>Movie Length</source>
        <comment>MLength</comment>
        <translation>Duración de la película</translation>
    </message>
    <message>
        <source>Movie Length</source>
        <comment>MLengthF</comment>
        <translation>Duración</translation>
    </message>
    <message>
        <source>Other (kbps):</source>
        <comment>Audio</comment>
        <translation>Otro (kbps):</translation>
    </message>
    <message>
        <source>Other audio bitrate (kbps)</source>
        <comment>OtherAudioCaption</comment>
        <translation>Otro bitrate de audio (kbps)</translation>
    </message>
    <message>
        <source>Size (MB)</source>
        <comment>Video</comment>
        <translation>Tamaño (MB)</translation>
    </message>
    <message>
        <source>Video</source>
        <comment>VideoF</comment>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Video bitrate (kbps)</source>
        <comment>Video1</comment>
        <translation>Bitrate de vídeo (kbps)</translation>
    </message>
    <message>
        <source>Video size (MB)</source>
        <comment>Video2</comment>
        <translation>Tamaño del vídeo (MB)</translation>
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
        <translation>Corte de AVI</translation>
    </message>
    <message>
        <source>About...</source>
        <comment>About</comment>
        <translation>Acerca de...</translation>
    </message>
    <message>
        <source>Audio Bitrate Calc</source>
        <comment>AudioBC</comment>
        <translation>Bitrate de audio</translation>
    </message>
    <message>
        <source>Brevolt</source>
        <comment>TitleImage</comment>
        <translation>Brevolt</translation>
    </message>
    <message>
        <source>Brevolt (release 4)</source>
        <translation>Brevolt (versión 4)</translation>
    </message>
    <message>
        <source>Calculate the DivX ;-) Low-Motion bitrate based on movie length and target size.</source>
        <comment>VideoBCLabel</comment>
        <translation>Calcula el bitrate de DivX ;-) Low-Motion según la duración de la película y el tamaño final.</translation>
    </message>
    <message>
        <source>Calculate the optimal MP3/WMA bitrate after encoding the video.</source>
        <comment>AudioBCLabel</comment>
        <translation>Calcula el bitrate óptimo de MP3/WMA tras codificar el vídeo.</translation>
    </message>
    <message>
        <source>Calculate the space for the AVI and WAV or AC3 files produced by DVD2Mpeg or Flask.</source>
        <comment>HDCLabel</comment>
        <translation>Calcula el espacio para los archivos AVI y WAV o AC3 que generan DVD2Mpeg o Flask.</translation>
    </message>
    <message>
        <source>Calculate which frames to delete for spliting the AVI to 2 or 3 parts.</source>
        <comment>AVISplitCLabel</comment>
        <translation>Calcula qué frames borrar para cortar el AVI en 2 o 3 partes.</translation>
    </message>
    <message>
        <source>Calculators</source>
        <comment>Calculators</comment>
        <translation>Calculadoras</translation>
    </message>
    <message>
        <source>Extra</source>
        <comment>ExtraFrame</comment>
        <translation>Extras</translation>
    </message>
    <message>
        <source>HD Space Calc</source>
        <comment>HDC</comment>
        <translation>Espacio en disco</translation>
    </message>
    <message>
        <source>Load Defaults</source>
        <comment>Defaults</comment>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Quick Converter</source>
        <comment>QuickCon</comment>
        <translation>Conversor rápido</translation>
    </message>
    <message>
        <source>Quindel&apos;s Website</source>
        <comment>Webs</comment>
        <translation>Web de Quindel</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <comment>SaveSettings</comment>
        <translation>Guardar ajustes</translation>
    </message>
    <message>
        <source>Save Settings On Exit</source>
        <comment>SaveOnExit</comment>
        <translation>Guardar al salir</translation>
    </message>
    <message>
        <source>Video Bitrate Calc</source>
        <comment>VideoBC</comment>
        <translation>Bitrate de vídeo</translation>
    </message>
    <message>
        <source>Video bitrate, space, audio, splitting and conversions</source>
        <comment>SubtitleImage</comment>
        <translation>Bitrate de vídeo, espacio, audio, corte y conversiones</translation>
    </message>
    <message>
        <source>Windows Calculator</source>
        <comment>WinCalc</comment>
        <translation>Calculadora de Windows</translation>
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
        <translation>Brevolt : Conversión rápida</translation>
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
        <translation>Horas</translation>
    </message>
    <message>
        <source>Hr:Min:Sec</source>
        <comment>TimeCaption</comment>
        <translation>H:Min:Seg</translation>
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
        <translation>Duración (min)</translation>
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
        <translation>Minutos</translation>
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
        <translation>Segundos</translation>
    </message>
    <message>
        <source>Time / Frames</source>
        <comment>TimeFrame</comment>
        <translation>Tiempo / Frames</translation>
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
        <translation>Brevolt : Panel de actualización web</translation>
    </message>
    <message>
        <source>Connect to Quindel&apos;s Website and check for program updates.</source>
        <comment>DescriptionNote</comment>
        <translation>Conéctese a la web de Quindel y busque actualizaciones del programa.</translation>
    </message>
    <message>
        <source>Internet connection required</source>
        <comment>ConnectionNote</comment>
        <translation>Se necesita conexión a Internet</translation>
    </message>
    <message>
        <source>Update Panel :</source>
        <comment>HeadingNote</comment>
        <translation>Panel de actualización:</translation>
    </message>
    <message>
        <source>Update page</source>
        <comment>WebBrowser</comment>
        <translation>Página de actualizaciones</translation>
    </message>
</context>
<context>
    <name>WorkingHtml</name>
    <message>
        <source>of the %1 %2 of %3</source>
        <translation>de los %1 %2 de %3</translation>
    </message>
</context>
<context>
    <name>WorkingSheet</name>
    <message>
        <source>Shown as %1</source>
        <translation>Se muestra como %1</translation>
    </message>
    <message>
        <source>Shown as nothing. %1</source>
        <translation>No se muestra nada. %1</translation>
    </message>
</context>
<context>
    <name>WorkingTip</name>
    <message>
        <source>Copy Working</source>
        <translation>Copiar cálculo</translation>
    </message>
</context>
</TS>
