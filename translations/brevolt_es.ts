<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AVISplit</name>
    <message>
        <source>*For DivX without  scene detection*</source>
        <comment>KeyframeNote</comment>
        <translation>*Para DivX sin detectar escenas*</translation>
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
        <translation>Peso (MB):</translation>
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
    <message>
        <source>The file&apos;s frame rate, %1 frames/s, is none of the video systems: the system stays as it is.</source>
        <extracomment>%1 is the file&apos;s frames per second.</extracomment>
        <translation>La tasa de frames del archivo, %1 frames/s, no corresponde a ningún sistema de vídeo: el sistema se deja como está.</translation>
    </message>
    <message>
        <source>The file has no video stream: its frames, system and keyframes stay as they are.</source>
        <translation>El archivo no tiene pista de vídeo: sus frames, su sistema y sus keyframes se dejan como están.</translation>
    </message>
    <message>
        <source>The file lists no keyframes: the keyframe interval stays as it is.</source>
        <translation>El archivo no indica ningún keyframe: el intervalo de keyframes se deja como está.</translation>
    </message>
    <message>
        <source>The file&apos;s keyframes are up to %1 s apart, more than the %2 s the interval takes: it stays as it is.</source>
        <extracomment>%1 is the seconds between the file&apos;s keyframes at most, %2 the longest interval the box takes.</extracomment>
        <translation>Los keyframes del archivo están hasta a %1 s uno de otro, más que los %2 s que admite el intervalo: se deja como está.</translation>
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
    <message>
        <source>Licence: GNU GPL, version 3 or later</source>
        <comment>LicenceNote</comment>
        <translation>Licencia: GNU GPL, versión 3 o posterior</translation>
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
    <name>AudioBitrateSheet</name>
    <message>
        <source>The video-only file needs %1 MB</source>
        <translation>El AVI solo vídeo necesita %1 MB</translation>
    </message>
    <message>
        <source>The interleave overhead needs %1 MB</source>
        <translation>La sobrecarga de interleaving necesita %1 MB</translation>
    </message>
    <message>
        <source>The video-only file (%1 MB) and the interleave overhead (%2 MB) need %3 MB</source>
        <translation>El AVI solo vídeo (%1 MB) y la sobrecarga de interleaving (%2 MB) necesitan %3 MB</translation>
    </message>
    <message>
        <source>A movie of 0 minutes has no bitrate.</source>
        <translation>Una película de 0 minutos no tiene bitrate.</translation>
    </message>
    <message>
        <source>The movie length, %1 minutes, is below 0: it has no bitrate.</source>
        <translation>La duración de la película, %1 minutos, es menor que 0: no tiene bitrate.</translation>
    </message>
    <message>
        <source>The audio bitrate, %1 kbps, is less than one half and rounds to nothing.</source>
        <translation>El bitrate de audio, %1 kbps, es menor que un medio y se redondea a cero.</translation>
    </message>
    <message>
        <source>The target holds %1 MB: nothing is left.</source>
        <translation>El AVI final tiene %1 MB: no queda nada.</translation>
    </message>
    <message>
        <source>%1, more than the %2 MB of the target.</source>
        <extracomment>%1 says what the parts beside the audio need: &quot;The video-only file needs 700 MB&quot;.</extracomment>
        <translation>%1, más que los %2 MB del AVI final.</translation>
    </message>
    <message>
        <source>%1, all of the %2 MB of the target.</source>
        <extracomment>%1 says what the parts beside the audio need: &quot;The video-only file needs 650 MB&quot;.</extracomment>
        <translation>%1, todos los %2 MB del AVI final.</translation>
    </message>
    <message>
        <source>Audio bitrate</source>
        <translation>Bitrate de audio</translation>
    </message>
    <message>
        <source>Target size: %1 MB</source>
        <translation>Tamaño final: %1 MB</translation>
    </message>
    <message>
        <source>Video-only file: %1 MB</source>
        <translation>AVI solo vídeo: %1 MB</translation>
    </message>
    <message>
        <source>Interleave overhead: %1 KB/s × %2 s</source>
        <translation>Sobrecarga de interleaving: %1 KB/s × %2 s</translation>
    </message>
    <message>
        <source>Left for the audio</source>
        <translation>Queda para el audio</translation>
    </message>
    <message>
        <source>video</source>
        <translation>vídeo</translation>
    </message>
    <message>
        <source>audio</source>
        <translation>audio</translation>
    </message>
    <message>
        <source>interleave overhead</source>
        <translation>sobrecarga de interleaving</translation>
    </message>
    <message>
        <source>the target</source>
        <extracomment>Follows &quot;of&quot; in the bar&apos;s legend: &quot;of the 650 MB of the target&quot;.</extracomment>
        <translation>del AVI final</translation>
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
    <message>
        <source>The movie length is empty.</source>
        <translation>La duración de la película está vacía.</translation>
    </message>
    <message>
        <source>A movie of 0 minutes has no bitrate.</source>
        <translation>Una película de 0 minutos no tiene bitrate.</translation>
    </message>
    <message>
        <source>The video-only AVI size is empty.</source>
        <translation>El tamaño del AVI solo vídeo está vacío.</translation>
    </message>
    <message>
        <source>The target AVI size is empty.</source>
        <translation>El tamaño del AVI final está vacío.</translation>
    </message>
</context>
<context>
    <name>AudioCommand</name>
    <message>
        <source>the audio bitrate in kbps that fills the target size beside the video-only file</source>
        <translation>el bitrate de audio en kbps que llena el tamaño final junto al AVI solo vídeo</translation>
    </message>
    <message>
        <source>MIN</source>
        <extracomment>What the value of --length stands for in the help: minutes.</extracomment>
        <translation>MIN</translation>
    </message>
    <message>
        <source>the movie length in minutes</source>
        <translation>la duración de la película en minutos</translation>
    </message>
    <message>
        <source>the size of the video-only file in MB</source>
        <translation>el tamaño del AVI solo vídeo en MB</translation>
    </message>
    <message>
        <source>the target size in MB</source>
        <translation>el tamaño final en MB</translation>
    </message>
    <message>
        <source>Suggested bitrate: %1</source>
        <translation>Bitrate sugerido: %1</translation>
    </message>
    <message>
        <source>the movie length, and the file&apos;s size as the video-only size</source>
        <translation>la duración de la película, y el tamaño del archivo como tamaño del AVI solo vídeo</translation>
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
        <translation>Audio (kbps):</translation>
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
    <message>
        <source>The movie length is empty.</source>
        <translation>La duración de la película está vacía.</translation>
    </message>
    <message>
        <source>A movie of 0 minutes has no bitrate.</source>
        <translation>Una película de 0 minutos no tiene bitrate.</translation>
    </message>
    <message>
        <source>The number of CDs is empty.</source>
        <translation>El número de CD está vacío.</translation>
    </message>
    <message>
        <source>The CD capacity is empty.</source>
        <translation>La capacidad del CD está vacía.</translation>
    </message>
    <message>
        <source>The file has no audio track: the audio bitrate stays as it is.</source>
        <translation>El archivo no tiene pista de audio: el bitrate de audio se deja como está.</translation>
    </message>
    <message>
        <source>The file does not say its audio track&apos;s bitrate: the audio bitrate stays as it is.</source>
        <translation>El archivo no indica el bitrate de su pista de audio: el bitrate de audio se deja como está.</translation>
    </message>
    <message>
        <source>The file has %1 audio tracks: the audio bitrate stays as it is, to be given for the tracks that are kept.</source>
        <extracomment>%1 is the number of audio tracks, 2 or more.</extracomment>
        <translation>El archivo tiene %1 pistas de audio: el bitrate de audio se deja como está; indíquelo para las pistas que conserve.</translation>
    </message>
</context>
<context>
    <name>BrowserView</name>
    <message>
        <source>Open the update page in your browser: %1</source>
        <translation>Abra la página de actualizaciones en su navegador: %1</translation>
    </message>
    <message>
        <source>The update panel is not installed: open %1 in your browser.</source>
        <translation>El panel de actualización no está instalado: abra %1 en su navegador.</translation>
    </message>
</context>
<context>
    <name>CalcOptions</name>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 no admite ningún valor</translation>
    </message>
    <message>
        <source>%1 accepts %2, not %3</source>
        <extracomment>%1 is the option, %2 what it accepts, %3 the value given, quoted.</extracomment>
        <translation>%1 acepta %2, no %3</translation>
    </message>
    <message>
        <source>%1 and %2 exclude each other; give one</source>
        <translation>%1 y %2 se excluyen entre sí; indique solo una</translation>
    </message>
    <message>
        <source>%1, %2 and %3 exclude each other; give one</source>
        <translation>%1, %2 y %3 se excluyen entre sí; indique solo una</translation>
    </message>
    <message>
        <source>unexpected argument %1; options start with %2</source>
        <translation>argumento inesperado %1; las opciones empiezan por %2</translation>
    </message>
    <message>
        <source>%1 names no option; the options are %2</source>
        <translation>%1 no nombra ninguna opción; las opciones son %2</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <translation>%1 se indica dos veces</translation>
    </message>
    <message>
        <source>%1 needs %2</source>
        <extracomment>%1 is the option, %2 what its value stands for, as the help names it (&quot;MIN&quot;).</extracomment>
        <translation>%1 necesita %2</translation>
    </message>
    <message>
        <source>unknown option %1; the options are %2</source>
        <translation>opción desconocida %1; las opciones son %2</translation>
    </message>
    <message>
        <source>a whole number from %1 to %2</source>
        <translation>un número entero de %1 a %2</translation>
    </message>
    <message>
        <source>above %1, up to %2</source>
        <translation>mayor que %1, hasta %2</translation>
    </message>
    <message>
        <source>from %1 to %2</source>
        <translation>de %1 a %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>What a number option accepts: %1 what the number stands for (&quot;the movie length in minutes&quot;), %2 its range (&quot;above 0, up to 100&quot;).</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, %2 for every N milliseconds (%3 to %4), or %5, %6 or %7 for every N frames (%8 to %9)</source>
        <extracomment>What --interleave accepts. %1, %2 and %5 to %7 are written as they are typed (N stands for a whole number); %3 and %4, %8 and %9 are the limits of N.</extracomment>
        <translation>%1, %2 cada N milisegundos (de %3 a %4), o %5, %6 o %7 cada N frames (de %8 a %9)</translation>
    </message>
    <message>
        <source>MODE:N</source>
        <extracomment>What the value of --interleave stands for in the help: a mode, then a number.</extracomment>
        <translation>MODO:N</translation>
    </message>
    <message>
        <source>print only the bitrate in bits per second, a whole number, for other programs: a kbps here is %1 bits per second, where ffmpeg&apos;s k is %2</source>
        <translation>muestra solo el bitrate en bits por segundo, un número entero, para otros programas: aquí un kbps son %1 bits por segundo, y la k de ffmpeg es %2</translation>
    </message>
    <message>
        <source>%1 (%2 fps), %3 (%4 fps) or %5 (%6 fps)</source>
        <extracomment>What --system accepts: %1, %3 and %5 are written as they are typed, %2, %4 and %6 are their frame rates.</extracomment>
        <translation>%1 (%2 fps), %3 (%4 fps) o %5 (%6 fps)</translation>
    </message>
    <message>
        <source>SYSTEM</source>
        <translation>SISTEMA</translation>
    </message>
    <message>
        <source>%1 accepts %2, not the %3 that %4 gives</source>
        <extracomment>%1 is the option, %2 what it accepts, %3 the value the file gives, %4 the file, quoted.</extracomment>
        <translation>%1 acepta %2, no el valor %3 que da %4</translation>
    </message>
    <message>
        <source>FILE</source>
        <extracomment>What the value of --from stands for in the help: a file.</extracomment>
        <translation>ARCHIVO</translation>
    </message>
</context>
<context>
    <name>Calculator</name>
    <message>
        <source>The file has no length: the movie length stays as it is.</source>
        <translation>El archivo no tiene duración: la duración de la película se deja como está.</translation>
    </message>
</context>
<context>
    <name>ConvertCommand</name>
    <message>
        <source>a size from %1 to %2 bytes (%3 GB, %4 MB, %5 KB)</source>
        <extracomment>%1 to %2 bytes is the range of the size; %3, %4 and %5 are its largest in GB, MB and KB.</extracomment>
        <translation>un tamaño de %1 a %2 bytes (%3 GB, %4 MB, %5 KB)</translation>
    </message>
    <message>
        <source>a size between GB, MB, KB and bytes, and a length between hours:minutes:seconds, minutes and frames</source>
        <translation>un tamaño entre GB, MB, KB y bytes, y una duración entre horas:minutos:segundos, minutos y frames</translation>
    </message>
    <message>
        <source>N</source>
        <extracomment>What the value of --size stands for in the help: a number.</extracomment>
        <translation>N</translation>
    </message>
    <message>
        <source>UNIT</source>
        <translation>UNIDAD</translation>
    </message>
    <message>
        <source>%1, %2, %3 or %4, the unit of %5</source>
        <extracomment>What --unit accepts: %1 to %4 are the units as they are typed, %5 the option.</extracomment>
        <translation>%1, %2, %3 o %4, la unidad de %5</translation>
    </message>
    <message>
        <source>MIN</source>
        <extracomment>What the value of --minutes stands for in the help: minutes.</extracomment>
        <translation>MIN</translation>
    </message>
    <message>
        <source>a length in minutes</source>
        <translation>una duración en minutos</translation>
    </message>
    <message>
        <source>H:M:S</source>
        <extracomment>What the value of --time stands for in the help: hours, minutes and seconds.</extracomment>
        <translation>H:M:S</translation>
    </message>
    <message>
        <source>a length as hours:minutes:seconds, whole hours from %1 to %2, whole minutes from %1 to %3 and seconds from %1 to %4</source>
        <translation>una duración como horas:minutos:segundos, horas enteras de %1 a %2, minutos enteros de %1 a %3 y segundos de %1 a %4</translation>
    </message>
    <message>
        <source>a length in frames</source>
        <translation>una duración en frames</translation>
    </message>
    <message>
        <source>FORM</source>
        <translation>CAMPO</translation>
    </message>
    <message>
        <source>the one field %1 prints: %2, %3, %4 or %5 of the size given; %6, %7 or %8 of the length given</source>
        <extracomment>What --to accepts: %1 is the option, %2 to %8 the fields&apos; words as they are typed.</extracomment>
        <translation>el único campo que muestra %1: %2, %3, %4 o %5 del tamaño dado; %6, %7 o %8 de la duración dada</translation>
    </message>
    <message>
        <source>the length in minutes, and the size in the unit of --unit</source>
        <translation>la duración en minutos, y el tamaño en la unidad de --unit</translation>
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
    <name>DesktopStart</name>
    <message>
        <source>not keeping the settings in %1: it is not an absolute path; keeping them in %4 instead</source>
        <translation>no se guardan los ajustes en %1: no es una ruta absoluta; se guardan en %4 en su lugar</translation>
    </message>
    <message>
        <source>not keeping the settings in %1: %2 is not an absolute path; keeping them in %4 instead</source>
        <translation>no se guardan los ajustes en %1: %2 no es una ruta absoluta; se guardan en %4 en su lugar</translation>
    </message>
    <message>
        <source>not keeping the settings in %1: it is a symbolic link; keeping them in %4 instead</source>
        <translation>no se guardan los ajustes en %1: es un enlace simbólico; se guardan en %4 en su lugar</translation>
    </message>
    <message>
        <source>not keeping the settings in %1: %2 is a symbolic link; keeping them in %4 instead</source>
        <translation>no se guardan los ajustes en %1: %2 es un enlace simbólico; se guardan en %4 en su lugar</translation>
    </message>
    <message>
        <source>not keeping the settings in %1: it is not a directory; keeping them in %4 instead</source>
        <translation>no se guardan los ajustes en %1: no es un directorio; se guardan en %4 en su lugar</translation>
    </message>
    <message>
        <source>not keeping the settings in %1: %2 is not a directory; keeping them in %4 instead</source>
        <translation>no se guardan los ajustes en %1: %2 no es un directorio; se guardan en %4 en su lugar</translation>
    </message>
    <message>
        <source>not keeping the settings in %1: it belongs to another user; keeping them in %4 instead</source>
        <translation>no se guardan los ajustes en %1: pertenece a otro usuario; se guardan en %4 en su lugar</translation>
    </message>
    <message>
        <source>not keeping the settings in %1: %2 belongs to another user; keeping them in %4 instead</source>
        <translation>no se guardan los ajustes en %1: %2 pertenece a otro usuario; se guardan en %4 en su lugar</translation>
    </message>
    <message>
        <source>not keeping the settings in %1: it is writable by other users and could not be made private (%3); keeping them in %4 instead</source>
        <translation>no se guardan los ajustes en %1: otros usuarios pueden escribir en él y no se pudo restringir su acceso (%3); se guardan en %4 en su lugar</translation>
    </message>
    <message>
        <source>not keeping the settings in %1: %2 is writable by other users and could not be made private (%3); keeping them in %4 instead</source>
        <translation>no se guardan los ajustes en %1: otros usuarios pueden escribir en %2 y no se pudo restringir su acceso (%3); se guardan en %4 en su lugar</translation>
    </message>
    <message>
        <source>not keeping the settings in %1: it belongs to another user, and as root Brevolt creates no folder below it; keeping them in %4 instead</source>
        <translation>no se guardan los ajustes en %1: pertenece a otro usuario y, como root, Brevolt no crea carpetas dentro; se guardan en %4 en su lugar</translation>
    </message>
    <message>
        <source>not keeping the settings in %1: %2 belongs to another user, and as root Brevolt creates no folder below it; keeping them in %4 instead</source>
        <translation>no se guardan los ajustes en %1: %2 pertenece a otro usuario y, como root, Brevolt no crea carpetas dentro; se guardan en %4 en su lugar</translation>
    </message>
    <message>
        <source>not keeping the settings in %1: it could not be created (%3); keeping them in %4 instead</source>
        <translation>no se guardan los ajustes en %1: no se pudo crear (%3); se guardan en %4 en su lugar</translation>
    </message>
    <message>
        <source>not keeping the settings in %1: %2 could not be created (%3); keeping them in %4 instead</source>
        <translation>no se guardan los ajustes en %1: no se pudo crear %2 (%3); se guardan en %4 en su lugar</translation>
    </message>
    <message>
        <source>not keeping the settings in %1: it could not be opened (%3); keeping them in %4 instead</source>
        <translation>no se guardan los ajustes en %1: no se pudo abrir (%3); se guardan en %4 en su lugar</translation>
    </message>
    <message>
        <source>not keeping the settings in %1: %2 could not be opened (%3); keeping them in %4 instead</source>
        <translation>no se guardan los ajustes en %1: no se pudo abrir %2 (%3); se guardan en %4 en su lugar</translation>
    </message>
</context>
<context>
    <name>FitCalc</name>
    <message>
        <source>The file has no length: the length stays as it is.</source>
        <translation>El archivo no tiene duración: la duración se deja como está.</translation>
    </message>
    <message>
        <source>Audio track %1 gives neither its size nor its bitrate: it is counted as 0 kbit/s.</source>
        <extracomment>%1 is the track&apos;s number.</extracomment>
        <translation>La pista de audio %1 no indica ni su tamaño ni su bitrate: se cuenta como 0 kbit/s.</translation>
    </message>
    <message>
        <source>The file has %1 audio tracks: only the first %2 are counted.</source>
        <extracomment>%1 is how many audio tracks the file has, %2 how many the window counts.</extracomment>
        <translation>El archivo tiene %1 pistas de audio: solo se cuentan las %2 primeras.</translation>
    </message>
    <message>
        <source>The file has no video: the picture size and frame rate stay as they are.</source>
        <translation>El archivo no tiene vídeo: el tamaño de imagen y la tasa de frames se dejan como están.</translation>
    </message>
    <message>
        <source>The target is neither one of the list nor a size such as 4.7 GB.</source>
        <translation>El destino no es ninguno de la lista ni un tamaño como 4.7 GB.</translation>
    </message>
    <message>
        <source>The size&apos;s unit is none of the list.</source>
        <translation>La unidad del tamaño no es ninguna de la lista.</translation>
    </message>
    <message>
        <source>The target size is empty.</source>
        <translation>El tamaño del destino está vacío.</translation>
    </message>
    <message>
        <source>The target size is not a size from one byte to 8 PiB.</source>
        <translation>El tamaño del destino no está entre un byte y 8 PiB.</translation>
    </message>
    <message>
        <source>Type how many discs or files the video is to fill.</source>
        <translation>Escriba cuántos discos o archivos debe ocupar el vídeo.</translation>
    </message>
    <message>
        <source>The container is none of the list.</source>
        <translation>El contenedor no es ninguno de la lista.</translation>
    </message>
    <message>
        <source>The codec is none of the list.</source>
        <translation>El códec no es ninguno de la lista.</translation>
    </message>
    <message>
        <source>The codec of audio track %1 is none of the list.</source>
        <extracomment>%1 is the track&apos;s number.</extracomment>
        <translation>El códec de la pista de audio %1 no es ninguno de la lista.</translation>
    </message>
    <message>
        <source>%1 bits per pixel, %2 (a guide)</source>
        <translation>%1 bits/píxel, %2 (indicativa)</translation>
    </message>
    <message>
        <source>No picture size to rate.</source>
        <translation>No hay tamaño de imagen que valorar.</translation>
    </message>
    <message>
        <source>There is no bitrate to correct.</source>
        <translation>No hay ningún bitrate que corregir.</translation>
    </message>
    <message>
        <source>Type the size the first encode came out at.</source>
        <translation>Escriba el tamaño que ocupó la primera codificación.</translation>
    </message>
    <message>
        <source>The first encode&apos;s size is not a size from one byte to 8 PiB.</source>
        <translation>El tamaño de la primera codificación no está entre un byte y 8 PiB.</translation>
    </message>
    <message>
        <source>The first encode missed by more than the video takes.</source>
        <translation>La primera codificación se desvió más de lo que ocupa el vídeo.</translation>
    </message>
    <message>
        <source>ffmpeg does not write %2 video into %1: pick another container or codec.</source>
        <extracomment>%1 is a container, %2 an ffmpeg encoder.</extracomment>
        <translation>ffmpeg no escribe vídeo %2 en %1: elija otro contenedor o códec.</translation>
    </message>
    <message>
        <source>ffmpeg does not write %2 audio into %1 (track %3): pick another container or codec.</source>
        <extracomment>%1 is a container, %2 an audio codec, %3 the track&apos;s number.</extracomment>
        <translation>ffmpeg no escribe audio %2 en %1 (pista %3): elija otro contenedor o códec.</translation>
    </message>
    <message>
        <source>Add Track</source>
        <comment>AddTrackButton</comment>
        <translation>Añadir pista</translation>
    </message>
    <message>
        <source>Attachments (bytes) :</source>
        <comment>AttachmentsCaption</comment>
        <translation>Adjuntos (bytes):</translation>
    </message>
    <message>
        <source>Audio Tracks (codec, kbit/s)</source>
        <comment>StreamsFrame</comment>
        <translation>Pistas de audio (códec, kbit/s)</translation>
    </message>
    <message>
        <source>Bits per Pixel</source>
        <comment>Bpp</comment>
        <translation>Bits por píxel</translation>
    </message>
    <message>
        <source>Brevolt : Fit to Size</source>
        <translation>Brevolt : Ajuste a tamaño</translation>
    </message>
    <message>
        <source>Codec :</source>
        <comment>CodecCaption</comment>
        <translation>Códec:</translation>
    </message>
    <message>
        <source>Commands</source>
        <comment>CommandsFrame</comment>
        <translation>Comandos</translation>
    </message>
    <message>
        <source>Container :</source>
        <comment>ContainerCaption</comment>
        <translation>Contenedor:</translation>
    </message>
    <message>
        <source>Copy Commands</source>
        <comment>CopyCommandsButton</comment>
        <translation>Copiar comandos</translation>
    </message>
    <message>
        <source>Discs or Files :</source>
        <comment>PartsCaption</comment>
        <translation>Discos o archivos:</translation>
    </message>
    <message>
        <source>First encode came out at :</source>
        <comment>FirstSizeCaption</comment>
        <translation>La 1.ª codificación ocupó:</translation>
    </message>
    <message>
        <source>First encode&apos;s size unit</source>
        <comment>FirstUnit</comment>
        <translation>Unidad del tamaño de la primera codificación</translation>
    </message>
    <message>
        <source>Frames/s :</source>
        <comment>FpsCaption</comment>
        <translation>Frames/s:</translation>
    </message>
    <message>
        <source>Height (pixels) :</source>
        <comment>HeightCaption</comment>
        <translation>Alto (píxeles):</translation>
    </message>
    <message>
        <source>Hours</source>
        <comment>Time1</comment>
        <translation>Horas</translation>
    </message>
    <message>
        <source>Length (h:m:s) :</source>
        <comment>LengthCaption</comment>
        <translation>Duración (h:m:s):</translation>
    </message>
    <message>
        <source>Minutes</source>
        <comment>Time2</comment>
        <translation>Minutos</translation>
    </message>
    <message>
        <source>Remove Track</source>
        <comment>RemoveTrackButton</comment>
        <translation>Quitar pista</translation>
    </message>
    <message>
        <source>Safety Margin (%) :</source>
        <comment>MarginCaption</comment>
        <translation>Margen (%):</translation>
    </message>
    <message>
        <source>Second Try (kbit/s) :</source>
        <comment>CorrectedCaption</comment>
        <translation>2.º intento (kbit/s):</translation>
    </message>
    <message>
        <source>Seconds</source>
        <comment>Time3</comment>
        <translation>Segundos</translation>
    </message>
    <message>
        <source>Size :</source>
        <comment>SizeCaption</comment>
        <translation>Tamaño:</translation>
    </message>
    <message>
        <source>Size unit</source>
        <comment>Unit</comment>
        <translation>Unidad de tamaño</translation>
    </message>
    <message>
        <source>Subtitles (bytes) :</source>
        <comment>SubtitlesCaption</comment>
        <translation>Subtítulos (bytes):</translation>
    </message>
    <message>
        <source>Target</source>
        <comment>TargetFrame</comment>
        <translation>Destino</translation>
    </message>
    <message>
        <source>Target :</source>
        <comment>TargetCaption</comment>
        <translation>Destino:</translation>
    </message>
    <message>
        <source>Track 1 :</source>
        <comment>Track1Caption</comment>
        <translation>Pista 1:</translation>
    </message>
    <message>
        <source>Track 1 bitrate (kbit/s)</source>
        <comment>Track1Kbps</comment>
        <translation>Bitrate de la pista 1 (kbit/s)</translation>
    </message>
    <message>
        <source>Track 2 :</source>
        <comment>Track2Caption</comment>
        <translation>Pista 2:</translation>
    </message>
    <message>
        <source>Track 2 bitrate (kbit/s)</source>
        <comment>Track2Kbps</comment>
        <translation>Bitrate de la pista 2 (kbit/s)</translation>
    </message>
    <message>
        <source>Track 3 :</source>
        <comment>Track3Caption</comment>
        <translation>Pista 3:</translation>
    </message>
    <message>
        <source>Track 3 bitrate (kbit/s)</source>
        <comment>Track3Kbps</comment>
        <translation>Bitrate de la pista 3 (kbit/s)</translation>
    </message>
    <message>
        <source>Track 4 :</source>
        <comment>Track4Caption</comment>
        <translation>Pista 4:</translation>
    </message>
    <message>
        <source>Track 4 bitrate (kbit/s)</source>
        <comment>Track4Kbps</comment>
        <translation>Bitrate de la pista 4 (kbit/s)</translation>
    </message>
    <message>
        <source>Two-pass ffmpeg commands :</source>
        <comment>CommandsCaption</comment>
        <translation>Comandos de ffmpeg a dos pasadas:</translation>
    </message>
    <message>
        <source>Video</source>
        <comment>VideoFrame</comment>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Video Bitrate</source>
        <comment>Refusal</comment>
        <translation>Bitrate de vídeo</translation>
    </message>
    <message>
        <source>Video Bitrate (kbit/s) :</source>
        <comment>ResultCaption</comment>
        <translation>Bitrate de vídeo (kbit/s):</translation>
    </message>
    <message>
        <source>Width (pixels) :</source>
        <comment>WidthCaption</comment>
        <translation>Ancho (píxeles):</translation>
    </message>
    <message>
        <source>Custom size</source>
        <translation>Tamaño personalizado</translation>
    </message>
</context>
<context>
    <name>FitCommand</name>
    <message>
        <source>%1 is missing; it takes %2</source>
        <extracomment>%1 is the option, %2 what it accepts.</extracomment>
        <translation>falta %1; acepta %2</translation>
    </message>
    <message>
        <source>give the length with %1, %2 or %3</source>
        <extracomment>%1 to %3 are the options, as they are typed.</extracomment>
        <translation>indique la duración con %1, %2 o %3</translation>
    </message>
    <message>
        <source>%1 holds no video to fit</source>
        <extracomment>%1 is the file, quoted.</extracomment>
        <translation>%1 no contiene ningún vídeo que ajustar</translation>
    </message>
    <message numerus="yes">
        <source>%1 holds %n audio tracks: give %2 once for all of them or once for each</source>
        <extracomment>%1 is the file, quoted, and %2 the option, as it is typed.</extracomment>
        <translation>
            <numerusform>%1 contiene %n pista de audio: indique %2 una sola vez</numerusform>
            <numerusform>%1 contiene %n pistas de audio: indique %2 una vez para todas o una vez para cada una</numerusform>
        </translation>
    </message>
    <message>
        <source>audio track %2 of %1 is %3, which %4 does not hold: give %5 with a bitrate to encode it</source>
        <extracomment>%1 is the file, quoted, %2 the track&apos;s number, %3 its codec, %4 the container, %5 the option, as it is typed.</extracomment>
        <translation>la pista de audio %2 de %1 es %3, que %4 no admite: indique %5 con un bitrate para codificarla</translation>
    </message>
    <message>
        <source>%1 holds a line break, which no line of the shell&apos;s passes can</source>
        <extracomment>%1 is a file name, quoted.</extracomment>
        <translation>%1 contiene un salto de línea, que ninguna línea de las pasadas para la shell puede contener</translation>
    </message>
    <message>
        <source>%1 needs %2, the file it writes</source>
        <extracomment>%1 and %2 are options, as they are typed.</extracomment>
        <translation>%1 necesita %2, el archivo que escribe</translation>
    </message>
    <message>
        <source>%1 needs %2, the file it encodes</source>
        <translation>%1 necesita %2, el archivo que codifica</translation>
    </message>
    <message>
        <source>%1 writes %2, not the %4 of %3</source>
        <extracomment>%1 is the encoder, %2 its codec family; %3 the option, %4 the family given.</extracomment>
        <translation>%1 escribe %2, no el %4 de %3</translation>
    </message>
    <message>
        <source>%1 holds no video that %2 writes</source>
        <extracomment>%1 is the container, %2 the encoder.</extracomment>
        <translation>%1 no admite el vídeo que escribe %2</translation>
    </message>
    <message>
        <source>%1 names the file that %2 writes; give both</source>
        <translation>%1 nombra el archivo que escribe %2; indique las dos</translation>
    </message>
    <message>
        <source>%1 copies the tracks of a file given with %2</source>
        <extracomment>%1 is the option&apos;s value and %2 the option, as they are typed.</extracomment>
        <translation>%1 copia las pistas de un archivo indicado con %2</translation>
    </message>
    <message>
        <source>%1 holds no %2 audio: give %3 with a codec it holds</source>
        <extracomment>%1 is the container, %2 the audio codec, %3 the option, as it is typed.</extracomment>
        <translation>%1 no admite audio %2: indique %3 con un códec que admita</translation>
    </message>
    <message>
        <source>%1 takes %2 at one of its bitrates, %3 kbit/s, not %4</source>
        <extracomment>%1 is the option, %2 the audio codec, %3 its bitrates, %4 the value given, quoted.</extracomment>
        <translation>%1 acepta %2 con uno de sus bitrates, %3 kbit/s, no %4</translation>
    </message>
    <message>
        <source>the video bitrate in kbit/s that fits a video with its audio, subtitles and container overhead into a target size, and ffmpeg&apos;s two passes for it</source>
        <translation>el bitrate de vídeo en kbit/s con el que un vídeo, con su audio, sus subtítulos y la sobrecarga del contenedor, cabe en un tamaño final, y las dos pasadas de ffmpeg para lograrlo</translation>
    </message>
    <message>
        <source>SIZE</source>
        <extracomment>What --target accepts: %1 the units as they are typed, %2 the largest size in bytes, %3 the targets&apos; words.</extracomment>
        <translation>TAMAÑO</translation>
    </message>
    <message>
        <source>a size with its unit (%1) after it, or in bytes without one, up to %2 bytes, or one of the targets %3</source>
        <translation>un tamaño seguido de su unidad (%1), o en bytes sin unidad, hasta %2 bytes, o uno de los destinos %3</translation>
    </message>
    <message>
        <source>N</source>
        <extracomment>What the value of --parts stands for in the help: a number.</extracomment>
        <translation>N</translation>
    </message>
    <message>
        <source>the number of discs or files the target is for</source>
        <translation>el número de discos o archivos que forman el destino</translation>
    </message>
    <message>
        <source>MIN</source>
        <extracomment>What the value of --length stands for in the help: minutes.</extracomment>
        <translation>MIN</translation>
    </message>
    <message>
        <source>the length in minutes</source>
        <translation>la duración en minutos</translation>
    </message>
    <message>
        <source>the length as hours:minutes:seconds, whole hours and minutes, minutes and seconds below 60, above 0 and up to %1 seconds in all</source>
        <extracomment>What --time accepts: %1 the largest length in seconds.</extracomment>
        <translation>la duración como horas:minutos:segundos, con horas y minutos enteros, minutos y segundos menores que 60, y en total más de 0 y hasta %1 segundos</translation>
    </message>
    <message>
        <source>CONTAINER</source>
        <extracomment>What the value of --container stands for in the help.</extracomment>
        <translation>CONTENEDOR</translation>
    </message>
    <message>
        <source>the container written: %1</source>
        <extracomment>What --container accepts: %1 the containers&apos; words, as they are typed.</extracomment>
        <translation>el contenedor que se escribe: %1</translation>
    </message>
    <message>
        <source>an audio track&apos;s bitrate in kbit/s (1000 bits a second), %1, or %2 to keep the file&apos;s track as it is; once for each track, or once for all; none for a length without a file</source>
        <extracomment>What --audio accepts: %1 the range of a bitrate, %2 the word as it is typed.</extracomment>
        <translation>el bitrate de una pista de audio en kbit/s (1000 bits por segundo), %1, o %2 para conservar la pista del archivo tal cual; una vez por pista, o una vez para todas; ninguna para una duración sin archivo</translation>
    </message>
    <message>
        <source>CODEC</source>
        <extracomment>What the value of --audio-codec stands for in the help.</extracomment>
        <translation>CÓDEC</translation>
    </message>
    <message>
        <source>the codec of the audio tracks encoded: %1; by default the container&apos;s usual one</source>
        <extracomment>What --audio-codec accepts: %1 the codecs&apos; words, as they are typed.</extracomment>
        <translation>el códec de las pistas de audio codificadas: %1; por defecto, el habitual del contenedor</translation>
    </message>
    <message>
        <source>BYTES</source>
        <translation>BYTES</translation>
    </message>
    <message>
        <source>the bytes of the subtitles and attachments kept</source>
        <translation>los bytes de los subtítulos y adjuntos que se conservan</translation>
    </message>
    <message>
        <source>PCT</source>
        <extracomment>What the value of --margin stands for in the help: a percentage. %1 is an encoder and %2 a percentage.</extracomment>
        <translation>PORC</translation>
    </message>
    <message>
        <source>the share of the target kept free, in percent, and %2 more for the passes of %1</source>
        <translation>la parte del destino que se deja libre, en porcentaje, y %2 más para las pasadas de %1</translation>
    </message>
    <message>
        <source>FAMILY</source>
        <extracomment>What the value of --codec stands for in the help.</extracomment>
        <translation>FAMILIA</translation>
    </message>
    <message>
        <source>the codec family whose bits per pixel the rating is for: %1; by default that of %2, else h264</source>
        <extracomment>What --codec accepts: %1 the families&apos; words, as they are typed, %2 an option.</extracomment>
        <translation>la familia de códecs cuyos bits por píxel se valoran: %1; por defecto, la de %2, o si no h264</translation>
    </message>
    <message>
        <source>WxH</source>
        <extracomment>What the value of --size stands for in the help: width x height.</extracomment>
        <translation>ANxAL</translation>
    </message>
    <message>
        <source>the picture&apos;s width and height in pixels, as 1280x720, each a whole number from %1 to %2</source>
        <extracomment>What --size accepts: %1 and %2 the range of each side.</extracomment>
        <translation>el ancho y el alto de la imagen en píxeles, como 1280x720, cada uno un número entero de %1 a %2</translation>
    </message>
    <message>
        <source>RATE</source>
        <extracomment>What the value of --fps stands for in the help: a frame rate.</extracomment>
        <translation>TASA</translation>
    </message>
    <message>
        <source>the frame rate in frames a second</source>
        <translation>la tasa de frames en frames por segundo</translation>
    </message>
    <message>
        <source>ENCODER</source>
        <extracomment>What the value of --ffmpeg stands for in the help.</extracomment>
        <translation>CODIFICADOR</translation>
    </message>
    <message>
        <source>print, in place of the working, ffmpeg&apos;s two passes with this encoder (%1) as lines of sh, to encode the file of %2</source>
        <extracomment>What --ffmpeg does: %1 the encoders&apos; words, as they are typed, %2 an option.</extracomment>
        <translation>muestra, en lugar del cálculo, las dos pasadas de ffmpeg con este codificador (%1) como líneas de sh, para codificar el archivo de %2</translation>
    </message>
    <message>
        <source>OUT</source>
        <extracomment>What the value of --output stands for in the help: a file.</extracomment>
        <translation>SALIDA</translation>
    </message>
    <message>
        <source>the file the passes write; for several files, each one&apos;s own: OUT&apos;s name, a hyphen and the file&apos;s name, with OUT&apos;s extension</source>
        <translation>el archivo que escriben las pasadas; con varios archivos, uno propio para cada uno: el nombre de SALIDA, un guion y el nombre del archivo, con la extensión de SALIDA</translation>
    </message>
    <message>
        <source>the length, the audio tracks (copied as they are unless --audio gives bitrates), the subtitles and attachments the container keeps, the picture size and frame rate; given several times, the files share the target at equal bits per pixel</source>
        <translation>la duración, las pistas de audio (copiadas tal cual salvo que --audio indique bitrates), los subtítulos y adjuntos que admite el contenedor, el tamaño de imagen y la tasa de frames; si se indica varias veces, los archivos se reparten el destino con los mismos bits por píxel</translation>
    </message>
    <message>
        <source>%1 %2 names a folder: give the file that %3 writes</source>
        <extracomment>%1 and %3 are options, %2 the name given, quoted.</extracomment>
        <translation>%1 %2 nombra una carpeta: indique el archivo que escribe %3</translation>
    </message>
    <message>
        <source>%1 %2 is the file that %3 reads: the passes would overwrite it while they read it</source>
        <extracomment>%1 and %3 are options, %2 the name given, quoted.</extracomment>
        <translation>%1 %2 es el archivo que lee %3: las pasadas lo sobrescribirían mientras lo leen</translation>
    </message>
</context>
<context>
    <name>FitSheet</name>
    <message>
        <source>AVI: a chunk header and an idx1 entry a frame and audio block</source>
        <translation>AVI: una cabecera de chunk y una entrada idx1 por frame y bloque de audio</translation>
    </message>
    <message>
        <source>AVI (OpenDML): a chunk header and an ix## entry a frame and audio block</source>
        <translation>AVI (OpenDML): una cabecera de chunk y una entrada ix## por frame y bloque de audio</translation>
    </message>
    <message>
        <source>Matroska: a SimpleBlock a frame and audio block, clusters, cues</source>
        <translation>Matroska: un SimpleBlock por frame y bloque de audio, clusters, cues</translation>
    </message>
    <message>
        <source>WebM: a SimpleBlock a frame and audio block, clusters, cues</source>
        <translation>WebM: un SimpleBlock por frame y bloque de audio, clusters, cues</translation>
    </message>
    <message>
        <source>MP4: sample tables without B-frames</source>
        <translation>MP4: tablas de muestras sin B-frames</translation>
    </message>
    <message>
        <source>MP4: sample tables with B-frames</source>
        <translation>MP4: tablas de muestras con B-frames</translation>
    </message>
    <message>
        <source>MPEG-TS: 188-byte packets, a PES packet a frame, tables</source>
        <translation>MPEG-TS: paquetes de 188 bytes, un paquete PES por frame, tablas</translation>
    </message>
    <message>
        <source>too low</source>
        <translation>insuficiente</translation>
    </message>
    <message>
        <source>poor</source>
        <translation>baja</translation>
    </message>
    <message>
        <source>fair</source>
        <translation>regular</translation>
    </message>
    <message>
        <source>good</source>
        <translation>buena</translation>
    </message>
    <message>
        <source>excellent</source>
        <translation>excelente</translation>
    </message>
    <message>
        <source>bytes</source>
        <translation>bytes</translation>
    </message>
    <message>
        <source>Headers: %1 × %2 bytes a file</source>
        <translation>Cabeceras: %1 × %2 bytes por archivo</translation>
    </message>
    <message>
        <source>Video frames: %1 × %2 bytes</source>
        <translation>Frames de vídeo: %1 × %2 bytes</translation>
    </message>
    <message>
        <source>Audio track %1 headers: %2 × %3 bytes a file</source>
        <translation>Cabeceras de la pista de audio %1: %2 × %3 bytes por archivo</translation>
    </message>
    <message>
        <source>Audio track %1 blocks: %2 × %3 bytes</source>
        <translation>Bloques de la pista de audio %1: %2 × %3 bytes</translation>
    </message>
    <message>
        <source>Audio track %1 chunks: %2 × %3 bytes</source>
        <translation>Chunks de la pista de audio %1: %2 × %3 bytes</translation>
    </message>
    <message>
        <source>Audio track %1 PES packets: %2 × %3 bytes</source>
        <translation>Paquetes PES de la pista de audio %1: %2 × %3 bytes</translation>
    </message>
    <message>
        <source>Clusters and cues: %1 s × %2 bytes</source>
        <translation>Clusters y cues: %1 s × %2 bytes</translation>
    </message>
    <message>
        <source>Further RIFF lists: %1 × %2 bytes</source>
        <translation>Listas RIFF adicionales: %1 × %2 bytes</translation>
    </message>
    <message>
        <source>Old index of the first GiB: %1 chunks × %2 bytes</source>
        <translation>Índice antiguo del primer GiB: %1 chunks × %2 bytes</translation>
    </message>
    <message>
        <source>Packet headers: %1 bytes carried × %2</source>
        <translation>Cabeceras de paquete: %1 bytes transportados × %2</translation>
    </message>
    <message>
        <source>Tables: %1 s × %2 bytes</source>
        <translation>Tablas: %1 s × %2 bytes</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>Frames: %1 s × %2 frames/s</source>
        <translation>Frames: %1 s × %2 frames/s</translation>
    </message>
    <message>
        <source>Audio track %1, copied</source>
        <translation>Pista de audio %1, copiada</translation>
    </message>
    <message>
        <source>Audio track %1: %2 kbit/s × %3 s ÷ 8</source>
        <translation>Pista de audio %1: %2 kbit/s × %3 s ÷ 8</translation>
    </message>
    <message>
        <source>Subtitles and attachments</source>
        <translation>Subtítulos y adjuntos</translation>
    </message>
    <message>
        <source>Container overhead</source>
        <translation>Sobrecarga del contenedor</translation>
    </message>
    <message>
        <source>Left for the video</source>
        <translation>Queda para el vídeo</translation>
    </message>
    <message>
        <source>Video bitrate: %1 bytes × 8 ÷ %2 s, whole bits</source>
        <translation>Bitrate de vídeo: %1 bytes × 8 ÷ %2 s, bits enteros</translation>
    </message>
    <message>
        <source>Bits per pixel: %1 bits/s ÷ (%2 × %3 × %4 frames/s)</source>
        <translation>Bits por píxel: %1 bits/s ÷ (%2 × %3 × %4 frames/s)</translation>
    </message>
    <message>
        <source>The target must be above 0 bytes and at most %1 PiB.</source>
        <translation>El destino debe tener más de 0 bytes y como máximo %1 PiB.</translation>
    </message>
    <message>
        <source>The target must be from 1 to %1 parts.</source>
        <translation>El destino debe tener de 1 a %1 partes.</translation>
    </message>
    <message>
        <source>There is no video to fit.</source>
        <translation>No hay ningún vídeo que ajustar.</translation>
    </message>
    <message>
        <source>A video&apos;s length must be above 0 s and at most %1 s.</source>
        <translation>La duración de un vídeo debe ser mayor que 0 s y como máximo de %1 s.</translation>
    </message>
    <message>
        <source>The audio, subtitles and container overhead need %1 MB of the %2 MB usable: no room is left for the video.</source>
        <translation>El audio, los subtítulos y la sobrecarga del contenedor necesitan %1 MB de los %2 MB utilizables: no queda espacio para el vídeo.</translation>
    </message>
    <message>
        <source>The video would get %1 bits per pixel, below the %2 at which %3 gives a watchable picture: it does not fit.</source>
        <translation>El vídeo tendría %1 bits por píxel, menos de los %2 con los que %3 da una imagen decente: no cabe.</translation>
    </message>
    <message>
        <source>The video would get %1 kbit/s, below the %2 kbit/s at which an encoder holds its bitrate: it does not fit.</source>
        <translation>El vídeo tendría %1 kbit/s, menos de los %2 kbit/s con los que un codificador mantiene su bitrate: no cabe.</translation>
    </message>
    <message>
        <source>video</source>
        <translation>vídeo</translation>
    </message>
    <message>
        <source>audio</source>
        <translation>audio</translation>
    </message>
    <message>
        <source>audio track %1</source>
        <translation>pista de audio %1</translation>
    </message>
    <message>
        <source>subtitles and attachments</source>
        <translation>subtítulos y adjuntos</translation>
    </message>
    <message>
        <source>container overhead</source>
        <translation>sobrecarga del contenedor</translation>
    </message>
    <message>
        <source>safety margin</source>
        <translation>margen de seguridad</translation>
    </message>
    <message>
        <source>Fit to size</source>
        <translation>Ajuste a tamaño</translation>
    </message>
    <message>
        <source>Units: 1 MB = %1 bytes, 1 kbit/s = %2 bits a second; the rating is a guide.</source>
        <translation>Unidades: 1 MB = %1 bytes, 1 kbit/s = %2 bits por segundo; la calidad es indicativa.</translation>
    </message>
    <message>
        <source>Target: %1 × %2 bytes</source>
        <translation>Destino: %1 × %2 bytes</translation>
    </message>
    <message>
        <source>− safety margin of %1 %</source>
        <translation>− margen de seguridad del %1 %</translation>
    </message>
    <message>
        <source>Usable</source>
        <translation>Utilizable</translation>
    </message>
    <message>
        <source>Container overhead model: %1</source>
        <translation>Modelo de sobrecarga del contenedor: %1</translation>
    </message>
    <message>
        <source>Video %1</source>
        <translation>Vídeo %1</translation>
    </message>
    <message>
        <source>All the videos&apos; output</source>
        <translation>Salida de todos los vídeos</translation>
    </message>
    <message>
        <source>Rating for %1, a guide</source>
        <translation>Calidad con %1 (indicativa)</translation>
    </message>
    <message>
        <source>the target</source>
        <extracomment>Follows &quot;of&quot; in the bar&apos;s legend: &quot;of the 737.3 MB of the target&quot;.</extracomment>
        <translation>del destino</translation>
    </message>
    <message>
        <source>Second try</source>
        <translation>Segundo intento</translation>
    </message>
    <message>
        <source>Planned output</source>
        <translation>Salida prevista</translation>
    </message>
    <message>
        <source>First encode came out at</source>
        <translation>La primera codificación ocupó</translation>
    </message>
    <message>
        <source>Missed by</source>
        <translation>Desviación</translation>
    </message>
    <message>
        <source>Planned video</source>
        <translation>Vídeo previsto</translation>
    </message>
    <message>
        <source>Scale: planned video ÷ (planned video + miss)</source>
        <translation>Escala: vídeo previsto ÷ (vídeo previsto + desviación)</translation>
    </message>
    <message>
        <source>Video bitrate: %1 kbit/s × the scale, whole bits</source>
        <translation>Bitrate de vídeo: %1 kbit/s × la escala, bits enteros</translation>
    </message>
    <message>
        <source>The fit gave no bitrate to correct.</source>
        <translation>El ajuste no dio ningún bitrate que corregir.</translation>
    </message>
    <message>
        <source>The first encode&apos;s size must be above 0 bytes.</source>
        <translation>El tamaño de la primera codificación debe ser mayor que 0 bytes.</translation>
    </message>
    <message>
        <source>The first encode, %1 bytes, is no more than its audio, subtitles and overhead alone (%2 bytes): it is not an encode of this fit.</source>
        <translation>La primera codificación, de %1 bytes, no ocupa más que su audio, subtítulos y sobrecarga por sí solos (%2 bytes): no es una codificación de este ajuste.</translation>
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
    <message>
        <source>The movie length is not above 0: no space is shown for it.</source>
        <translation>La duración de la película no es mayor que 0: no se muestra ningún espacio.</translation>
    </message>
</context>
<context>
    <name>HDSpaceCommand</name>
    <message>
        <source>the hard-disk space in MB of the video and audio files of a conversion</source>
        <translation>el espacio en disco en MB de los archivos de vídeo y audio de una conversión</translation>
    </message>
    <message>
        <source>MIN</source>
        <extracomment>What the value of --length stands for in the help: minutes.</extracomment>
        <translation>MIN</translation>
    </message>
    <message>
        <source>the movie length in minutes</source>
        <translation>la duración de la película en minutos</translation>
    </message>
    <message>
        <source>the video bitrate in kbps</source>
        <translation>el bitrate de vídeo en kbps</translation>
    </message>
    <message>
        <source>the video size in MB instead of its bitrate</source>
        <translation>el tamaño del vídeo en MB en lugar de su bitrate</translation>
    </message>
    <message>
        <source>AUDIO</source>
        <translation>AUDIO</translation>
    </message>
    <message>
        <source>%1 (WAV 44.1 kHz), %2 (WAV 48 kHz) or the bitrate in kbps of other audio, %3</source>
        <extracomment>What --audio accepts: %1 and %2 are written as they are typed, %3 is the range of the bitrate (&quot;from 0 to 100&quot;).</extracomment>
        <translation>%1 (WAV 44.1 kHz), %2 (WAV 48 kHz) o el bitrate en kbps de otro audio, %3</translation>
    </message>
    <message>
        <source>the movie length</source>
        <translation>la duración de la película</translation>
    </message>
</context>
<context>
    <name>HDSpaceSheet</name>
    <message>
        <source>Audio, WAV %1 kHz: %2 bytes/s ÷ %3</source>
        <translation>Audio, WAV %1 kHz: %2 bytes/s ÷ %3</translation>
    </message>
    <message>
        <source>Audio, other: %1 kbps ÷ 8</source>
        <translation>Audio, otro: %1 kbps ÷ 8</translation>
    </message>
    <message>
        <source>Hard-disk space</source>
        <translation>Espacio en disco</translation>
    </message>
    <message>
        <source>Video: %1 kbps × 60 × %2 min ÷ 8 ÷ %3</source>
        <translation>Vídeo: %1 kbps × 60 × %2 min ÷ 8 ÷ %3</translation>
    </message>
    <message>
        <source>Video: its size</source>
        <translation>Vídeo: su tamaño</translation>
    </message>
    <message>
        <source>Audio: %1 KB/s × %2 s ÷ %3</source>
        <translation>Audio: %1 KB/s × %2 s ÷ %3</translation>
    </message>
    <message>
        <source>Video and audio</source>
        <translation>Vídeo y audio</translation>
    </message>
    <message>
        <source>video</source>
        <translation>vídeo</translation>
    </message>
    <message>
        <source>audio</source>
        <translation>audio</translation>
    </message>
    <message>
        <source>The space, %1 MB, is less than one half and rounds to nothing.</source>
        <translation>El espacio, %1 MB, es menor que un medio y se redondea a cero.</translation>
    </message>
    <message>
        <source>The video and the audio need no space.</source>
        <translation>El vídeo y el audio no necesitan espacio.</translation>
    </message>
</context>
<context>
    <name>InterleavingWord</name>
    <message>
        <source>ON</source>
        <extracomment>The Interleaving indicator: an interleave overhead is counted.</extracomment>
        <translation>SÍ</translation>
    </message>
    <message>
        <source>OFF</source>
        <extracomment>The Interleaving indicator: no interleave overhead is counted.</extracomment>
        <translation>NO</translation>
    </message>
</context>
<context>
    <name>LengthSheet</name>
    <message>
        <source>Length</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>Units: 1 h = 60 min, 1 min = 60 s; frames at %1 frames/s.</source>
        <translation>Unidades: 1 h = 60 min, 1 min = 60 s; frames a %1 frames/s.</translation>
    </message>
    <message>
        <source>whole frames</source>
        <translation>frames enteros</translation>
    </message>
    <message>
        <source>%1 frames ÷ %2 frames/s</source>
        <translation>%1 frames ÷ %2 frames/s</translation>
    </message>
    <message>
        <source>%1:%2:%3, %4 min, %5 frames</source>
        <translation>%1:%2:%3, %4 min, %5 frames</translation>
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
        <translation>Calculadora</translation>
    </message>
    <message>
        <source>No desktop calculator is installed: looked for %1 and %2.</source>
        <extracomment>%1 is the list of the programs looked for but the last, %2 the last.</extracomment>
        <translation>No hay ninguna calculadora de escritorio instalada: se buscaron %1 y %2.</translation>
    </message>
    <message>
        <source>%1.%2 is disabled: its window %3 is not registered</source>
        <extracomment>%1.%2 names the window and its button, %3 the button&apos;s window.</extracomment>
        <translation>%1.%2 está desactivado: su ventana %3 no está registrada</translation>
    </message>
    <message>
        <source>Calculate the video bitrate that fits MKV, MP4, WebM or AVI to a disc, stick or upload limit.</source>
        <comment>FitCLabel</comment>
        <translation>Calcula el bitrate de vídeo para ajustar MKV, MP4, WebM o AVI a un disco, USB o límite de subida.</translation>
    </message>
    <message>
        <source>Fit to Size</source>
        <comment>FitC</comment>
        <translation>Ajuste a tamaño</translation>
    </message>
</context>
<context>
    <name>MediaOpener</name>
    <message>
        <source>Open Media File…</source>
        <translation>Abrir archivo multimedia…</translation>
    </message>
    <message>
        <source>Open Media File</source>
        <translation>Abrir archivo multimedia</translation>
    </message>
    <message>
        <source>Media files (%1)</source>
        <extracomment>%1 is the list of file name patterns: *.avi *.mkv …</extracomment>
        <translation>Archivos multimedia (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Reading %1…</source>
        <extracomment>%1 is the file&apos;s name.</extracomment>
        <translation>Leyendo %1…</translation>
    </message>
</context>
<context>
    <name>MediaProbe</name>
    <message>
        <source>Reading %1 took longer than %2 s: brevolt-calc was stopped and nothing was changed.</source>
        <extracomment>%1 is the file&apos;s name, %2 the seconds it may take.</extracomment>
        <translation>La lectura de %1 tardó más de %2 s: se detuvo brevolt-calc y no se cambió nada.</translation>
    </message>
    <message>
        <source>brevolt-calc, which reads media files, is not beside this program (%1): no file can be opened.</source>
        <extracomment>%1 is where brevolt-calc was looked for.</extracomment>
        <translation>brevolt-calc, que lee los archivos multimedia, no está junto a este programa (%1): no se puede abrir ningún archivo.</translation>
    </message>
    <message>
        <source>brevolt-calc&apos;s answer about %1 was longer than %2 MB: it was stopped and nothing was changed.</source>
        <extracomment>%1 is the file&apos;s name, %2 the most MB an answer may take.</extracomment>
        <translation>La respuesta de brevolt-calc sobre %1 superó los %2 MB: se detuvo y no se cambió nada.</translation>
    </message>
    <message>
        <source>brevolt-calc could not be started to read %1: %2. Nothing was changed.</source>
        <extracomment>%1 is the file&apos;s name, %2 the system&apos;s reason.</extracomment>
        <translation>No se pudo iniciar brevolt-calc para leer %1: %2. No se cambió nada.</translation>
    </message>
    <message>
        <source>brevolt-calc stopped before it had read %1: nothing was changed.</source>
        <extracomment>%1 is the file&apos;s name.</extracomment>
        <translation>brevolt-calc se detuvo antes de terminar de leer %1: no se cambió nada.</translation>
    </message>
    <message>
        <source>brevolt-calc could not read %1 (exit status %2): nothing was changed.</source>
        <extracomment>%1 is the file&apos;s name, %2 brevolt-calc&apos;s exit status.</extracomment>
        <translation>brevolt-calc no pudo leer %1 (código de salida %2): no se cambió nada.</translation>
    </message>
    <message>
        <source>brevolt-calc&apos;s answer about %1 could not be read: nothing was changed.</source>
        <extracomment>%1 is the file&apos;s name.</extracomment>
        <translation>No se pudo interpretar la respuesta de brevolt-calc sobre %1: no se cambió nada.</translation>
    </message>
</context>
<context>
    <name>MediaReader</name>
    <message>
        <source>reading media files needs %1, which cannot be started: %2</source>
        <extracomment>%1 is the program that reads media files, quoted; %2 the system&apos;s reason (&quot;No such file or directory&quot;).</extracomment>
        <translation>para leer archivos multimedia hace falta %1, que no se puede iniciar: %2</translation>
    </message>
</context>
<context>
    <name>ProbeCommand</name>
    <message>
        <source>File: %1</source>
        <translation>Archivo: %1</translation>
    </message>
    <message>
        <source>Size: %1 bytes (%2 MB)</source>
        <extracomment>%1 is the size in bytes, %2 the same in MB.</extracomment>
        <translation>Tamaño: %1 bytes (%2 MB)</translation>
    </message>
    <message>
        <source>Duration: %1 s (%2), the video&apos;s</source>
        <extracomment>%1 is the duration in seconds, %2 the same as hours:minutes:seconds.</extracomment>
        <translation>Duración: %1 s (%2), la del vídeo</translation>
    </message>
    <message>
        <source>Duration: %1 s (%2), the file&apos;s</source>
        <translation>Duración: %1 s (%2), la del archivo</translation>
    </message>
    <message>
        <source>Video: %1, %2 × %3 pixels, %4 frames/s (%5)</source>
        <extracomment>%1 is the codec&apos;s name, %2 × %3 the picture&apos;s size, %4 the frame rate and %5 the same as a fraction (&quot;24000/1001&quot;).</extracomment>
        <translation>Vídeo: %1, %2 × %3 píxeles, %4 frames/s (%5)</translation>
    </message>
    <message>
        <source>Frames: %1, keyframes: %2</source>
        <translation>Frames: %1, keyframes: %2</translation>
    </message>
    <message>
        <source>Video: none</source>
        <translation>Vídeo: ninguno</translation>
    </message>
    <message>
        <source>Audio track %1: %2, %3 Hz, channels: %4, %5 kbps (%6 bits/s), %7 bytes</source>
        <extracomment>%1 is the track&apos;s number, %2 its codec, %3 its sample rate, %4 its channels, %5 its bitrate in kbps (1024 bits per second), %6 the same in bits per second, %7 its size.</extracomment>
        <translation>Pista de audio %1: %2, %3 Hz, canales: %4, %5 kbps (%6 bits/s), %7 bytes</translation>
    </message>
    <message>
        <source>Subtitle track %1: %2, %3 bytes</source>
        <extracomment>%1 is the track&apos;s number, %2 its codec, %3 its size.</extracomment>
        <translation>Pista de subtítulos %1: %2, %3 bytes</translation>
    </message>
    <message>
        <source>Attachments: %1 bytes</source>
        <translation>Adjuntos: %1 bytes</translation>
    </message>
    <message>
        <source>Keyframe %1: frame %2 at %3 s, from byte %4</source>
        <extracomment>%1 is the keyframe&apos;s number, %2 its frame, %3 its time in seconds, %4 the byte offset where it starts in the file.</extracomment>
        <translation>Keyframe %1: frame %2 a los %3 s, desde el byte %4</translation>
    </message>
    <message>
        <source>Exit status: %1 when the file&apos;s facts are printed, also those of a file cut short, %2 when the file is refused or cannot be read.</source>
        <translation>Código de salida: %1 si se muestran los datos del archivo, también los de un archivo truncado, %2 si el archivo se rechaza o no se puede leer.</translation>
    </message>
    <message>
        <source>%1 reads one file, and %2 is a second</source>
        <extracomment>%1 is the command, %2 the second file given, quoted.</extracomment>
        <translation>%1 lee un solo archivo, y %2 es otro más</translation>
    </message>
    <message>
        <source>what a media file holds: its size, duration, video, audio tracks, subtitles and keyframes</source>
        <translation>lo que contiene un archivo multimedia: su tamaño, duración, vídeo, pistas de audio, subtítulos y keyframes</translation>
    </message>
    <message>
        <source>Usage: brevolt-calc %1 FILE [OPTIONS]</source>
        <extracomment>%1 is the command, as it is typed.</extracomment>
        <translation>Uso: brevolt-calc %1 ARCHIVO [OPCIONES]</translation>
    </message>
    <message>
        <source>Prints what a media file holds, read with FFmpeg&apos;s libraries from the file&apos;s index where it has one, without decoding.</source>
        <translation>Muestra lo que contiene un archivo multimedia, leído con las bibliotecas de FFmpeg a partir del índice del archivo si lo tiene, sin decodificar.</translation>
    </message>
    <message>
        <source>also list each keyframe: its frame and the byte where it starts</source>
        <translation>muestra también cada keyframe: su frame y el byte en el que empieza</translation>
    </message>
    <message>
        <source>print the facts as one JSON object, with a point and no grouping</source>
        <translation>muestra los datos como un único objeto JSON, con punto decimal y sin separar miles</translation>
    </message>
    <message>
        <source>A file cut short is read as far as it goes: its facts are those of what it holds, and a warning on standard error says where it ends.</source>
        <translation>Un archivo truncado se lee hasta donde llega: sus datos son los de lo que contiene, y un aviso en la salida de error estándar indica dónde termina.</translation>
    </message>
    <message>
        <source>%1 needs the file to read</source>
        <translation>%1 necesita el archivo que leer</translation>
    </message>
    <message>
        <source>%1 is a folder, not a media file</source>
        <translation>%1 es una carpeta, no un archivo multimedia</translation>
    </message>
    <message>
        <source>%1 is a pipe, not a file: reading it could wait for ever</source>
        <translation>%1 es una tubería, no un archivo: leerla podría quedarse esperando para siempre</translation>
    </message>
    <message>
        <source>%1 is a device, not a file</source>
        <translation>%1 es un dispositivo, no un archivo</translation>
    </message>
    <message>
        <source>%1 is a socket, not a file</source>
        <translation>%1 es un socket, no un archivo</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <extracomment>%1 is the file, %2 the system&apos;s reason (&quot;Permission denied&quot;).</extracomment>
        <translation>No se puede leer %1: %2</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <translation>%1 está vacío</translation>
    </message>
    <message>
        <source>%1 is not a media file that FFmpeg can read</source>
        <translation>%1 no es un archivo multimedia que FFmpeg pueda leer</translation>
    </message>
    <message>
        <source>%1 holds no video, audio or subtitles</source>
        <translation>%1 no contiene vídeo, audio ni subtítulos</translation>
    </message>
    <message>
        <source>%1 does not say how long it lasts: none of its streams has a duration</source>
        <translation>%1 no indica cuánto dura: ninguna de sus pistas tiene duración</translation>
    </message>
    <message>
        <source>%1 ends before anything in it can be read, though its header gives it %2 s</source>
        <extracomment>%1 is the file, %2 the seconds its header gives it.</extracomment>
        <translation>%1 termina antes de que se pueda leer nada, aunque su cabecera le da %2 s</translation>
    </message>
    <message>
        <source>reading %1 took longer than %2 s</source>
        <translation>la lectura de %1 tardó más de %2 s</translation>
    </message>
    <message>
        <source>FFmpeg could not read %1: %2</source>
        <extracomment>%1 is the file, %2 FFmpeg&apos;s words, in English.</extracomment>
        <translation>FFmpeg no pudo leer %1: %2</translation>
    </message>
    <message>
        <source>%1 ends after %2 of its %3 s: the facts shown are those of what it holds</source>
        <extracomment>%1 is the file, %2 the seconds it holds, %3 the seconds its header gives.</extracomment>
        <translation>%1 termina tras %2 de sus %3 s: los datos mostrados son los de lo que contiene</translation>
    </message>
</context>
<context>
    <name>QtPlatform</name>
    <message>
        <source>&amp;Quit Without Saving</source>
        <translation>&amp;Salir sin guardar</translation>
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
    <message>
        <source>A size field was emptied: the others show 0 until a size is typed.</source>
        <translation>Se ha vaciado un campo de tamaño: los demás muestran 0 hasta que se escriba un tamaño.</translation>
    </message>
</context>
<context>
    <name>RunCalc</name>
    <message>
        <source>Exit status: %1 when a result is shown, %2 when none is (the working says why), %3 when the input is refused.</source>
        <translation>Código de salida: %1 si se muestra un resultado, %2 si no se muestra ninguno (el cálculo explica por qué), %3 si se rechazan los datos.</translation>
    </message>
    <message>
        <source>Usage: brevolt-calc COMMAND [OPTIONS]</source>
        <translation>Uso: brevolt-calc COMANDO [OPCIONES]</translation>
    </message>
    <message>
        <source>The calculations of Brevolt&apos;s windows, with their working.</source>
        <translation>Los cálculos de las ventanas de Brevolt, paso a paso.</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Comandos:</translation>
    </message>
    <message>
        <source>brevolt-calc COMMAND %1 (or %2, or brevolt-calc %3 COMMAND) lists a command&apos;s options; brevolt-calc %4 prints the version.</source>
        <extracomment>%1, %2 and %4 are options and %3 the command that prints a command&apos;s help, as they are typed.</extracomment>
        <translation>brevolt-calc COMANDO %1 (o %2, o brevolt-calc %3 COMANDO) muestra las opciones de un comando; brevolt-calc %4 muestra la versión.</translation>
    </message>
    <message>
        <source>Usage: brevolt-calc %1 [OPTIONS]</source>
        <extracomment>%1 is the command, as it is typed.</extracomment>
        <translation>Uso: brevolt-calc %1 [OPCIONES]</translation>
    </message>
    <message>
        <source>Computes %1, as the window does, and prints its working.</source>
        <extracomment>%1 is what the command computes (&quot;the video bitrate in kbps that …&quot;).</extracomment>
        <translation>Calcula %1, igual que la ventana, y muestra el cálculo.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opciones:</translation>
    </message>
    <message>
        <source>%1 (default %2)</source>
        <extracomment>What an option accepts, then the value it takes when it is not given.</extracomment>
        <translation>%1 (por defecto %2)</translation>
    </message>
    <message>
        <source>print only the result, as the window rounds it, with a point and no grouping</source>
        <translation>muestra solo el resultado, redondeado como en la ventana, con punto decimal y sin separar miles</translation>
    </message>
    <message>
        <source>print the inputs, the results unrounded and as shown, and the working, with a point and no grouping</source>
        <translation>muestra los datos de entrada, los resultados sin redondear y tal como se ven, y el cálculo, con punto decimal y sin separar miles</translation>
    </message>
    <message>
        <source>print this help (also %1)</source>
        <extracomment>%1 is the short form of --help.</extracomment>
        <translation>muestra esta ayuda (también %1)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A refusal on standard error: %1 is the program or the program and its command, %2 why.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 takes no argument</source>
        <translation>%1 no admite argumentos</translation>
    </message>
    <message>
        <source>%1 takes one command</source>
        <translation>%1 admite un solo comando</translation>
    </message>
    <message>
        <source>%1, read from a media file as %2 reads it; an option given as well wins</source>
        <extracomment>%1 is what the file answers (&quot;the movie length&quot;), %2 the command that reads files, as it is typed.</extracomment>
        <translation>de un archivo multimedia, leído como lo lee %2, toma %1; una opción indicada además tiene prioridad</translation>
    </message>
    <message>
        <source>unknown command %1; the commands are %2, %3, %4, %5, %6, %7 and %8</source>
        <extracomment>%1 is the command given, quoted; %2 to %8 the commands, as they are typed.</extracomment>
        <translation>comando desconocido %1; los comandos son %2, %3, %4, %5, %6, %7 y %8</translation>
    </message>
</context>
<context>
    <name>SettingsMessages</name>
    <message>
        <source>The settings could not be saved in %1: it was saved.</source>
        <translation>No se pudieron guardar los ajustes en %1: se guardaron.</translation>
    </message>
    <message>
        <source>The settings could not be saved in %1: that name belongs to something other than a file.</source>
        <translation>No se pudieron guardar los ajustes en %1: ese nombre corresponde a algo que no es un archivo.</translation>
    </message>
    <message>
        <source>The settings could not be saved in %1: the file is read-only.</source>
        <translation>No se pudieron guardar los ajustes en %1: el archivo es de solo lectura.</translation>
    </message>
    <message>
        <source>The settings could not be saved in %1: another copy of Brevolt kept saving in the same folder.</source>
        <translation>No se pudieron guardar los ajustes en %1: otra copia de Brevolt no dejaba de guardar en la misma carpeta.</translation>
    </message>
    <message>
        <source>The settings could not be saved in %1: a folder or other item named %2 is in the way.</source>
        <extracomment>%2 is the temporary file&apos;s name, beside the settings file.</extracomment>
        <translation>No se pudieron guardar los ajustes en %1: lo impide una carpeta u otro elemento llamado %2.</translation>
    </message>
    <message>
        <source>The settings could not be saved in %1: the file there could not first be kept as %2 (%3), so it is left as it is.</source>
        <extracomment>%2 is the backup&apos;s name, %3 the system&apos;s error.</extracomment>
        <translation>No se pudieron guardar los ajustes en %1: antes no se pudo guardar una copia del archivo existente como %2 (%3), así que se deja como está.</translation>
    </message>
    <message>
        <source>The settings could not be saved in %1: %2.</source>
        <extracomment>%2 is the system&apos;s error.</extracomment>
        <translation>No se pudieron guardar los ajustes en %1: %2.</translation>
    </message>
    <message>
        <source>%1 does not hold 25 settings and could not be kept as %2 (that name belongs to something other than a file): the defaults are in use, and the file is replaced only once it has been kept.</source>
        <translation>%1 no contiene 25 ajustes y no se pudo guardar una copia como %2 (ese nombre corresponde a algo que no es un archivo): se usan los ajustes predeterminados, y el archivo solo se sustituirá cuando se haya guardado la copia.</translation>
    </message>
    <message>
        <source>%1 does not hold 25 settings and could not be kept as %2 (the file is read-only): the defaults are in use, and the file is replaced only once it has been kept.</source>
        <translation>%1 no contiene 25 ajustes y no se pudo guardar una copia como %2 (el archivo es de solo lectura): se usan los ajustes predeterminados, y el archivo solo se sustituirá cuando se haya guardado la copia.</translation>
    </message>
    <message>
        <source>%1 does not hold 25 settings and could not be kept as %2 (another copy of Brevolt kept saving in the same folder): the defaults are in use, and the file is replaced only once it has been kept.</source>
        <translation>%1 no contiene 25 ajustes y no se pudo guardar una copia como %2 (otra copia de Brevolt no dejaba de guardar en la misma carpeta): se usan los ajustes predeterminados, y el archivo solo se sustituirá cuando se haya guardado la copia.</translation>
    </message>
    <message>
        <source>%1 does not hold 25 settings and could not be kept as %2 (a folder or other item named %3 is in the way): the defaults are in use, and the file is replaced only once it has been kept.</source>
        <extracomment>%3 is the temporary file&apos;s name, beside the settings file.</extracomment>
        <translation>%1 no contiene 25 ajustes y no se pudo guardar una copia como %2 (lo impide una carpeta u otro elemento llamado %3): se usan los ajustes predeterminados, y el archivo solo se sustituirá cuando se haya guardado la copia.</translation>
    </message>
    <message>
        <source>%1 does not hold 25 settings and could not be kept as %2 (%3): the defaults are in use, and the file is replaced only once it has been kept.</source>
        <extracomment>%3 is the system&apos;s error.</extracomment>
        <translation>%1 no contiene 25 ajustes y no se pudo guardar una copia como %2 (%3): se usan los ajustes predeterminados, y el archivo solo se sustituirá cuando se haya guardado la copia.</translation>
    </message>
    <message>
        <source>Settings Not Saved</source>
        <translation>Ajustes no guardados</translation>
    </message>
    <message>
        <source>%1 The defaults are in use.</source>
        <extracomment>%1 is the sentence that says why the settings could not be saved.</extracomment>
        <translation>%1 Se usan los ajustes predeterminados.</translation>
    </message>
    <message numerus="yes">
        <source>Lines %1 of %2 do not read as a number: the defaults are used there, and it is kept as %3 before it is next saved.</source>
        <extracomment>%1 is the list of the lines&apos; numbers, whose count chooses the form; %2 is the file, %3 the backup&apos;s name.</extracomment>
        <translation>
            <numerusform>La línea %1 de %2 no contiene un número válido: ahí se usa el valor predeterminado, y se guarda una copia como %3 antes del próximo guardado.</numerusform>
            <numerusform>Las líneas %1 de %2 no contienen un número válido: ahí se usan los valores predeterminados, y se guarda una copia como %3 antes del próximo guardado.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 cannot be read (%2): the defaults are in use, and it is kept as %3 before it is next saved.</source>
        <extracomment>%2 is the system&apos;s error, %3 the backup&apos;s name.</extracomment>
        <translation>No se puede leer %1 (%2): se usan los ajustes predeterminados, y se guarda una copia como %3 antes del próximo guardado.</translation>
    </message>
    <message>
        <source>%1 is not a file: the defaults are in use, and the settings cannot be saved there.</source>
        <translation>%1 no es un archivo: se usan los ajustes predeterminados y no se pueden guardar ahí los ajustes.</translation>
    </message>
    <message numerus="yes">
        <source>Lines %2 of %1 do not read: the Fit to Size window takes its defaults there, and the file is kept as %3 before it is next saved.</source>
        <extracomment>%1 is the file, %2 the numbers of its lines, whose count chooses the form; %3 the backup&apos;s name.</extracomment>
        <translation>
            <numerusform>Línea ilegible en %1: %2. La ventana de Ajuste a tamaño usa ahí su valor predeterminado, y se guarda una copia del archivo como %3 antes del próximo guardado.</numerusform>
            <numerusform>Líneas ilegibles en %1: %2. La ventana de Ajuste a tamaño usa ahí sus valores predeterminados, y se guarda una copia del archivo como %3 antes del próximo guardado.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 could not be read (%2): the Fit to Size window starts from its defaults, and the file is kept as %3 before it is next saved.</source>
        <extracomment>%1 is the file, %2 the system&apos;s error, %3 the backup&apos;s name.</extracomment>
        <translation>No se pudo leer %1 (%2): la ventana de Ajuste a tamaño empieza con sus valores predeterminados, y se guarda una copia del archivo como %3 antes del próximo guardado.</translation>
    </message>
    <message>
        <source>%1 is far too long for the Fit to Size window&apos;s settings: the window starts from its defaults, and the file is kept as %3 before it is next saved.</source>
        <extracomment>%1 is the file, %3 the backup&apos;s name.</extracomment>
        <translation>%1 es demasiado largo para los ajustes de la ventana de Ajuste a tamaño: la ventana empieza con sus valores predeterminados, y se guarda una copia del archivo como %3 antes del próximo guardado.</translation>
    </message>
    <message>
        <source>%1 belongs to something other than a file: the Fit to Size window starts from its defaults and saves nothing there.</source>
        <extracomment>%1 is the file.</extracomment>
        <translation>%1 corresponde a algo que no es un archivo: la ventana de Ajuste a tamaño empieza con sus valores predeterminados y no guarda nada ahí.</translation>
    </message>
    <message>
        <source>%1 is a link to something other than a file: the Fit to Size window starts from its defaults, and saving replaces the link with a file.</source>
        <extracomment>%1 is the file.</extracomment>
        <translation>%1 es un enlace a algo que no es un archivo: la ventana de Ajuste a tamaño empieza con sus valores predeterminados, y al guardar el enlace se sustituye por un archivo.</translation>
    </message>
</context>
<context>
    <name>SheetWriting</name>
    <message>
        <source>Units: 1 MB = %1 KB, 1 KB = %1 bytes, kbps = KB × 8 per second.</source>
        <translation>Unidades: 1 MB = %1 KB, 1 KB = %1 bytes, kbps = KB × 8 por segundo.</translation>
    </message>
    <message>
        <source>frames</source>
        <translation>frames</translation>
    </message>
</context>
<context>
    <name>SizeSheet</name>
    <message>
        <source>%1 GB of a disc label: %1 × %2 B ÷ %3</source>
        <translation>%1 GB de etiqueta de disco: %1 × %2 B ÷ %3</translation>
    </message>
    <message>
        <source>In the GB of a disc label: %1 B ÷ %2</source>
        <translation>En GB de etiqueta de disco: %1 B ÷ %2</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Units: 1 GB = %1 MB, 1 MB = %1 KB, 1 KB = %1 bytes; the GB of a disc label is %2 bytes, %3 MB.</source>
        <translation>Unidades: 1 GB = %1 MB, 1 MB = %1 KB, 1 KB = %1 bytes; el GB de la etiqueta de un disco son %2 bytes, %3 MB.</translation>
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
        <translation>los rangos de frames que borrar, en una copia del AVI por segmento, para cortarlo en keyframes</translation>
    </message>
    <message>
        <source>the size of the AVI in MB</source>
        <translation>el tamaño del AVI en MB</translation>
    </message>
    <message>
        <source>N</source>
        <extracomment>What the value of --frames stands for in the help: a number.</extracomment>
        <translation>N</translation>
    </message>
    <message>
        <source>the frame count of the AVI</source>
        <translation>el número de frames del AVI</translation>
    </message>
    <message>
        <source>the frames of %1 minutes</source>
        <translation>los frames de %1 minutos</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <extracomment>What --segments accepts: two or three segments.</extracomment>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <source>the size of segment 1 in MB</source>
        <translation>el tamaño del segmento 1 en MB</translation>
    </message>
    <message>
        <source>the size of segment 2 of three in MB</source>
        <translation>el tamaño del segmento 2 de tres en MB</translation>
    </message>
    <message>
        <source>S</source>
        <extracomment>What the value of --keyframe-interval stands for in the help: seconds.</extracomment>
        <translation>S</translation>
    </message>
    <message>
        <source>the seconds from one keyframe to the next</source>
        <translation>los segundos de un keyframe al siguiente</translation>
    </message>
    <message>
        <source>%1 is the size of segment 2 of three; give %2</source>
        <translation>%1 es el tamaño del segmento 2 de tres; indique %2</translation>
    </message>
    <message>
        <source>Segment %1 would hold no frame: it would start and end at frame %2, and its copy would delete the whole AVI.</source>
        <translation>El segmento %1 no tendría ningún frame: empezaría y terminaría en el frame %2, y su copia borraría todo el AVI.</translation>
    </message>
    <message>
        <source>%1 holds no video, whose frames the split cuts</source>
        <translation>%1 no contiene vídeo, y el corte se hace en sus frames</translation>
    </message>
    <message>
        <source>%1 runs at %2 frames/s, the rate of none of the video systems (%3, %4 and %5 frames/s): give %6</source>
        <extracomment>%1 is the file, %2 its frame rate, %3 to %5 the systems&apos; frame rates, %6 the option.</extracomment>
        <translation>%1 va a %2 frames/s, que no es la tasa de ningún sistema de vídeo (%3, %4 y %5 frames/s): indique %6</translation>
    </message>
    <message>
        <source>On the file&apos;s keyframes, segment %1 starts at frame %2 (%3 s) and takes %4 MB.</source>
        <extracomment>%1 is the segment&apos;s number, %2 the keyframe it starts on, %3 its time in seconds and %4 the segment&apos;s size in MB.</extracomment>
        <translation>En los keyframes del archivo, el segmento %1 empieza en el frame %2 (%3 s) y ocupa %4 MB.</translation>
    </message>
    <message>
        <source>the size of the AVI, its frames, its video system, and the keyframe interval from the largest gap between its keyframes</source>
        <translation>el tamaño del AVI, sus frames, su sistema de vídeo, y el intervalo de keyframes según la mayor separación entre sus keyframes</translation>
    </message>
</context>
<context>
    <name>SplitSheet</name>
    <message>
        <source>down to a keyframe: %1 × %2 frames</source>
        <translation>al keyframe anterior: %1 × %2 frames</translation>
    </message>
    <message>
        <source>Segment %1: %2 ÷ %3 frames × %4 MB</source>
        <translation>Segmento %1: %2 ÷ %3 frames × %4 MB</translation>
    </message>
    <message>
        <source>Segment %1 comes out larger than the %2 MB asked for: %3 MB − %2 MB</source>
        <translation>El segmento %1 supera los %2 MB pedidos: %3 MB − %2 MB</translation>
    </message>
    <message>
        <source>An AVI of 0 MB has no frame at which a segment ends.</source>
        <translation>Un AVI de 0 MB no tiene ningún frame en el que pueda terminar un segmento.</translation>
    </message>
    <message>
        <source>Segments 1 and 2 together (%1 MB) need more than the %2 MB of the AVI.</source>
        <translation>Los segmentos 1 y 2 juntos (%1 MB) necesitan más que los %2 MB del AVI.</translation>
    </message>
    <message>
        <source>Segment 1 (%1 MB) needs more than the %2 MB of the AVI.</source>
        <translation>El segmento 1 (%1 MB) necesita más que los %2 MB del AVI.</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>An empty box of the deletion table.</extracomment>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>#1 delete %1 to %2; #2 delete %3 to %4 and %5 to %6; #3 delete %7 to %8</source>
        <translation>#1 borrar de %1 a %2; #2 borrar de %3 a %4 y de %5 a %6; #3 borrar de %7 a %8</translation>
    </message>
    <message>
        <source>#1 delete %1 to %2; #2 delete %3 to %4</source>
        <translation>#1 borrar de %1 a %2; #2 borrar de %3 a %4</translation>
    </message>
    <message>
        <source>AVI split</source>
        <translation>Corte de AVI</translation>
    </message>
    <message>
        <source>Units: sizes in MB; the file counts as growing in proportion to the frame number.</source>
        <translation>Unidades: tamaños en MB; se supone que el archivo crece en proporción al número de frame.</translation>
    </message>
    <message>
        <source>Keyframe spacing: %1 frames/s as %2 × %3 s</source>
        <translation>Intervalo de keyframes: %1 frames/s como %2 × %3 s</translation>
    </message>
    <message>
        <source>Left for segment 3: %1 MB − %2 MB</source>
        <translation>Queda para el segmento 3: %1 MB − %2 MB</translation>
    </message>
    <message>
        <source>Left for segment 2: %1 MB − %2 MB</source>
        <translation>Queda para el segmento 2: %1 MB − %2 MB</translation>
    </message>
    <message>
        <source>Segment 1 ends: %1 frames × %2 MB ÷ %3 MB, whole frames</source>
        <translation>Fin del segmento 1: %1 frames × %2 MB ÷ %3 MB, frames enteros</translation>
    </message>
    <message>
        <source>Segment 2 runs: %1 frames × %2 MB ÷ %3 MB, whole frames</source>
        <translation>Frames del segmento 2: %1 frames × %2 MB ÷ %3 MB, frames enteros</translation>
    </message>
    <message>
        <source>Segment 3 starts: %1 + %2</source>
        <translation>Inicio del segmento 3: %1 + %2</translation>
    </message>
    <message>
        <source>Duration: %1 frames ÷ %2 frames/s</source>
        <translation>Duración: %1 frames ÷ %2 frames/s</translation>
    </message>
    <message>
        <source>as hours, minutes, seconds</source>
        <translation>en horas, minutos, segundos</translation>
    </message>
    <message>
        <source>Whole keyframe intervals: %1 ÷ %2 frames</source>
        <translation>Intervalos de keyframes completos: %1 ÷ %2 frames</translation>
    </message>
    <message>
        <source>segment %1</source>
        <translation>segmento %1</translation>
    </message>
    <message>
        <source>the AVI</source>
        <extracomment>Follows &quot;of&quot; in the bar&apos;s legend: &quot;of the 1,300 MB of the AVI&quot;.</extracomment>
        <translation>del AVI</translation>
    </message>
    <message>
        <source>On the file&apos;s keyframes, segment %1 starts at %2 s</source>
        <extracomment>%1 is the segment&apos;s number, %2 the second of the file it starts at.</extracomment>
        <translation>En los keyframes del archivo, el segmento %1 empieza a los %2 s</translation>
    </message>
    <message>
        <source>Segment %1 on the file&apos;s keyframes: %2 bytes</source>
        <extracomment>%1 is the segment&apos;s number, %2 the bytes it takes of the file.</extracomment>
        <translation>Segmento %1 en los keyframes del archivo: %2 bytes</translation>
    </message>
    <message>
        <source>In the file, segment %1 comes out larger than the %2 MB asked for: %3 MB − %2 MB</source>
        <extracomment>%1 is the segment&apos;s number, %2 the MB asked for it, %3 the MB it takes of the file.</extracomment>
        <translation>En el archivo, el segmento %1 supera los %2 MB pedidos: %3 MB − %2 MB</translation>
    </message>
</context>
<context>
    <name>SuggestedBitrateWords</name>
    <message>
        <source>320kbps (Maximum)</source>
        <translation>320kbps (Máxima)</translation>
    </message>
    <message>
        <source>256kbps (Excellent)</source>
        <translation>256kbps (Excelente)</translation>
    </message>
    <message>
        <source>224kbps (Excellent)</source>
        <translation>224kbps (Excelente)</translation>
    </message>
    <message>
        <source>192kbps (Excellent)</source>
        <translation>192kbps (Excelente)</translation>
    </message>
    <message>
        <source>160kbps (Very Good)</source>
        <translation>160kbps (Muy buena)</translation>
    </message>
    <message>
        <source>128kbps (Good)</source>
        <translation>128kbps (Buena)</translation>
    </message>
    <message>
        <source>112kbps (Medium)</source>
        <translation>112kbps (Media)</translation>
    </message>
    <message>
        <source>96kbps (Poor)</source>
        <translation>96kbps (Baja)</translation>
    </message>
    <message>
        <source>64kbps (Very Poor)</source>
        <translation>64kbps (Muy baja)</translation>
    </message>
    <message>
        <source>56kbps (Very Poor)</source>
        <translation>56kbps (Muy baja)</translation>
    </message>
    <message>
        <source>48kbps (Pathetic)</source>
        <translation>48kbps (Pésima)</translation>
    </message>
    <message>
        <source>40kbps (Pathetic)</source>
        <translation>40kbps (Pésima)</translation>
    </message>
    <message>
        <source>32kbps (Pathetic)</source>
        <translation>32kbps (Pésima)</translation>
    </message>
    <message>
        <source>Inadequate Space</source>
        <translation>Espacio insuficiente</translation>
    </message>
</context>
<context>
    <name>VideoBitrateSheet</name>
    <message>
        <source>The audio needs %1 MB</source>
        <translation>El audio necesita %1 MB</translation>
    </message>
    <message>
        <source>The extra material needs %1 MB</source>
        <translation>El material extra necesita %1 MB</translation>
    </message>
    <message>
        <source>The interleave overhead needs %1 MB</source>
        <translation>La sobrecarga de interleaving necesita %1 MB</translation>
    </message>
    <message>
        <source>The audio (%1 MB) and the extra material (%2 MB) need %3 MB</source>
        <translation>El audio (%1 MB) y el material extra (%2 MB) necesitan %3 MB</translation>
    </message>
    <message>
        <source>The audio (%1 MB) and the interleave overhead (%2 MB) need %3 MB</source>
        <translation>El audio (%1 MB) y la sobrecarga de interleaving (%2 MB) necesitan %3 MB</translation>
    </message>
    <message>
        <source>The extra material (%1 MB) and the interleave overhead (%2 MB) need %3 MB</source>
        <translation>El material extra (%1 MB) y la sobrecarga de interleaving (%2 MB) necesitan %3 MB</translation>
    </message>
    <message>
        <source>The audio (%1 MB), the extra material (%2 MB) and the interleave overhead (%3 MB) need %4 MB</source>
        <translation>El audio (%1 MB), el material extra (%2 MB) y la sobrecarga de interleaving (%3 MB) necesitan %4 MB</translation>
    </message>
    <message>
        <source>A movie of 0 minutes has no bitrate.</source>
        <translation>Una película de 0 minutos no tiene bitrate.</translation>
    </message>
    <message>
        <source>The movie length, %1 minutes, is below 0: it has no bitrate.</source>
        <translation>La duración de la película, %1 minutos, es menor que 0: no tiene bitrate.</translation>
    </message>
    <message>
        <source>The video bitrate, %1 kbps, is less than one half and rounds to nothing.</source>
        <translation>El bitrate de vídeo, %1 kbps, es menor que un medio y se redondea a cero.</translation>
    </message>
    <message>
        <source>The discs hold %1 MB: nothing is left.</source>
        <translation>Los discos tienen %1 MB: no queda nada.</translation>
    </message>
    <message>
        <source>%1, more than the %2 MB of the discs.</source>
        <extracomment>%1 says what the parts beside the video need: &quot;The audio (93.8 MB) and the extra material (600 MB) need 693.8 MB&quot;.</extracomment>
        <translation>%1, más que los %2 MB de los discos.</translation>
    </message>
    <message>
        <source>%1, all of the %2 MB of the discs.</source>
        <extracomment>%1 says what the parts beside the video need: &quot;The extra material needs 650 MB&quot;.</extracomment>
        <translation>%1, todos los %2 MB de los discos.</translation>
    </message>
    <message>
        <source>Video bitrate</source>
        <translation>Bitrate de vídeo</translation>
    </message>
    <message>
        <source>Discs: %1 × %2 MB</source>
        <translation>Discos: %1 × %2 MB</translation>
    </message>
    <message>
        <source>Extra material: %1 MB</source>
        <translation>Material extra: %1 MB</translation>
    </message>
    <message>
        <source>Interleave overhead: %1 KB/s × %2 s</source>
        <translation>Sobrecarga de interleaving: %1 KB/s × %2 s</translation>
    </message>
    <message>
        <source>Left for audio and video</source>
        <translation>Queda para audio y vídeo</translation>
    </message>
    <message>
        <source>− audio %1 kbps</source>
        <translation>− audio %1 kbps</translation>
    </message>
    <message>
        <source>video</source>
        <translation>vídeo</translation>
    </message>
    <message>
        <source>audio</source>
        <translation>audio</translation>
    </message>
    <message>
        <source>extra material</source>
        <translation>material extra</translation>
    </message>
    <message>
        <source>interleave overhead</source>
        <translation>sobrecarga de interleaving</translation>
    </message>
    <message>
        <source>the discs</source>
        <extracomment>Follows &quot;of&quot; in the bar&apos;s legend: &quot;of the 650 MB of the discs&quot;.</extracomment>
        <translation>de los discos</translation>
    </message>
</context>
<context>
    <name>VideoCommand</name>
    <message>
        <source>the video bitrate in kbps that fits on the discs beside the audio, the extra material and the interleave overhead</source>
        <translation>el bitrate de vídeo en kbps que cabe en los discos junto al audio, el material extra y la sobrecarga de interleaving</translation>
    </message>
    <message>
        <source>MIN</source>
        <extracomment>What the value of --length stands for in the help: minutes.</extracomment>
        <translation>MIN</translation>
    </message>
    <message>
        <source>the movie length in minutes</source>
        <translation>la duración de la película en minutos</translation>
    </message>
    <message>
        <source>N</source>
        <extracomment>What the value of --discs stands for in the help: a number.</extracomment>
        <translation>N</translation>
    </message>
    <message>
        <source>the number of discs</source>
        <translation>el número de discos</translation>
    </message>
    <message>
        <source>the capacity of a disc in MB</source>
        <translation>la capacidad de un disco en MB</translation>
    </message>
    <message>
        <source>the audio bitrate in kbps</source>
        <translation>el bitrate de audio en kbps</translation>
    </message>
    <message>
        <source>the MB kept for other material</source>
        <translation>los MB reservados para otro material</translation>
    </message>
    <message>
        <source>Estimated quality: %1</source>
        <translation>Calidad estimada: %1</translation>
    </message>
    <message>
        <source>the movie length and, for a file with one audio track, the audio bitrate</source>
        <translation>la duración de la película y, en un archivo con una sola pista de audio, el bitrate de audio</translation>
    </message>
</context>
<context>
    <name>VideoQualityWords</name>
    <message>
        <source>Very Poor</source>
        <translation>Muy baja</translation>
    </message>
    <message>
        <source>Poor</source>
        <translation>Baja</translation>
    </message>
    <message>
        <source>Medium-Poor</source>
        <translation>Media-baja</translation>
    </message>
    <message>
        <source>Average-Good</source>
        <translation>Media-alta</translation>
    </message>
    <message>
        <source>Very Good</source>
        <translation>Muy buena</translation>
    </message>
    <message>
        <source>Excellent</source>
        <translation>Excelente</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Máxima</translation>
    </message>
    <message>
        <source>Max. setting is 6000</source>
        <translation>El ajuste máx. es 6000</translation>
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
    <name>WindowRegistry</name>
    <message>
        <source>%1.%2 failed: %3</source>
        <extracomment>%1.%2 names the window and its handler, %3 says what went wrong.</extracomment>
        <translation>%1.%2 falló: %3</translation>
    </message>
    <message>
        <source>unknown exception</source>
        <translation>excepción desconocida</translation>
    </message>
    <message>
        <source>window not registered: %1</source>
        <translation>ventana no registrada: %1</translation>
    </message>
</context>
<context>
    <name>WorkingHtml</name>
    <message>
        <source>of the %1 %2 of %3</source>
        <translation>de los %1 %2 %3</translation>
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
