<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AVISplit</name>
    <message>
        <source>*For DivX without  scene detection*</source>
        <comment>KeyframeNote</comment>
        <translation>*DivX sans détection de scène*</translation>
    </message>
    <message>
        <source>AVI Size (MB)</source>
        <comment>AVIsize</comment>
        <translation>Taille de l&apos;AVI (MB)</translation>
    </message>
    <message>
        <source>AVI Size (MB):</source>
        <comment>AVIsizeCaption</comment>
        <translation>Taille AVI (MB) :</translation>
    </message>
    <message>
        <source>Brevolt : AVI Splitting Calc</source>
        <translation>Brevolt : Découpage AVI</translation>
    </message>
    <message>
        <source>DVD/Codec Settings</source>
        <comment>CodecSettingsFrame</comment>
        <translation>Paramètres DVD/codec</translation>
    </message>
    <message>
        <source>Duration hours</source>
        <comment>Time1</comment>
        <translation>Durée, heures</translation>
    </message>
    <message>
        <source>Duration minutes</source>
        <comment>Time2</comment>
        <translation>Durée, minutes</translation>
    </message>
    <message>
        <source>Duration seconds</source>
        <comment>Time3</comment>
        <translation>Durée, secondes</translation>
    </message>
    <message>
        <source>Duration:</source>
        <comment>DurationCaption</comment>
        <translation>Durée :</translation>
    </message>
    <message>
        <source>General Settings</source>
        <comment>GeneralSettingsFrame</comment>
        <translation>Paramètres généraux</translation>
    </message>
    <message>
        <source>Keyframe every (sec)</source>
        <comment>KeyFs</comment>
        <translation>Intervalle entre images clés (s)</translation>
    </message>
    <message>
        <source>Keyframe every:</source>
        <comment>KeyFsCaption</comment>
        <translation>Intervalle clés :</translation>
    </message>
    <message>
        <source>Keyframes</source>
        <comment>KeyFr</comment>
        <translation>Nombre d&apos;images clés</translation>
    </message>
    <message>
        <source>Keyframes:</source>
        <comment>KeyFrCaption</comment>
        <translation>Images clés :</translation>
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
        <translation>Nb de segments :</translation>
    </message>
    <message>
        <source>No:</source>
        <comment>TableNoCaption</comment>
        <translation>N° :</translation>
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
        <translation>Segment 1, fin de la deuxième sélection</translation>
    </message>
    <message>
        <source>Segment 1 second selection start</source>
        <comment>SetF</comment>
        <translation>Segment 1, début de la deuxième sélection</translation>
    </message>
    <message>
        <source>Segment 1 size (MB)</source>
        <comment>Size1</comment>
        <translation>Taille du segment 1 (MB)</translation>
    </message>
    <message>
        <source>Segment 2 first selection end</source>
        <comment>SetF</comment>
        <translation>Segment 2, fin de la première sélection</translation>
    </message>
    <message>
        <source>Segment 2 first selection start</source>
        <comment>SetF</comment>
        <translation>Segment 2, début de la première sélection</translation>
    </message>
    <message>
        <source>Segment 2 second selection end</source>
        <comment>SetF</comment>
        <translation>Segment 2, fin de la deuxième sélection</translation>
    </message>
    <message>
        <source>Segment 2 second selection start</source>
        <comment>SetF</comment>
        <translation>Segment 2, début de la deuxième sélection</translation>
    </message>
    <message>
        <source>Segment 2 size (MB)</source>
        <comment>Size2</comment>
        <translation>Taille du segment 2 (MB)</translation>
    </message>
    <message>
        <source>Segment 3 first selection end</source>
        <comment>SetF</comment>
        <translation>Segment 3, fin de la première sélection</translation>
    </message>
    <message>
        <source>Segment 3 first selection start</source>
        <comment>SetF</comment>
        <translation>Segment 3, début de la première sélection</translation>
    </message>
    <message>
        <source>Segment 3 size (MB)</source>
        <comment>Size3</comment>
        <translation>Taille du segment 3 (MB)</translation>
    </message>
    <message>
        <source>Segment No:</source>
        <comment>SegmentNoCaption</comment>
        <translation>N° de segment :</translation>
    </message>
    <message>
        <source>Select and DELETE indicated frame ranges:</source>
        <comment>DeleteRangesCaption</comment>
        <translation>Sélectionnez et SUPPRIMEZ ces plages d&apos;images :</translation>
    </message>
    <message>
        <source>Selection End</source>
        <comment>FirstEndCaption</comment>
        <translation>Fin sélection</translation>
    </message>
    <message>
        <source>Selection End</source>
        <comment>SecondEndCaption</comment>
        <translation>Fin sélection</translation>
    </message>
    <message>
        <source>Selection Start</source>
        <comment>FirstStartCaption</comment>
        <translation>Début sélection</translation>
    </message>
    <message>
        <source>Selection Start</source>
        <comment>SecondStartCaption</comment>
        <translation>Début sélection</translation>
    </message>
    <message>
        <source>Size (MB):</source>
        <comment>SizeCaption</comment>
        <translation>Taille (MB) :</translation>
    </message>
    <message>
        <source>System:</source>
        <comment>SystemCaption</comment>
        <translation>Système :</translation>
    </message>
    <message>
        <source>Total Frames</source>
        <comment>Frames</comment>
        <translation>Nombre total d&apos;images</translation>
    </message>
    <message>
        <source>Total Frames:</source>
        <comment>FramesCaption</comment>
        <translation>Total d&apos;images :</translation>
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
        <translation>La fréquence d&apos;images du fichier, %1 frames/s, ne correspond à aucun système vidéo : le système reste inchangé.</translation>
    </message>
    <message>
        <source>The file has no video stream: its frames, system and keyframes stay as they are.</source>
        <translation>Le fichier n&apos;a pas de flux vidéo : le nombre d&apos;images, le système et les images clés restent inchangés.</translation>
    </message>
    <message>
        <source>The file lists no keyframes: the keyframe interval stays as it is.</source>
        <translation>Le fichier ne liste aucune image clé : l&apos;intervalle entre images clés reste inchangé.</translation>
    </message>
    <message>
        <source>The file&apos;s keyframes are up to %1 s apart, more than the %2 s the interval takes: it stays as it is.</source>
        <extracomment>%1 is the seconds between the file&apos;s keyframes at most, %2 the longest interval the box takes.</extracomment>
        <translation>L&apos;écart entre les images clés du fichier atteint %1 s, plus que les %2 s qu&apos;admet l&apos;intervalle : celui-ci reste inchangé.</translation>
    </message>
</context>
<context>
    <name>AboutWin</name>
    <message>
        <source>About Calculator</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Brevolt</source>
        <comment>TitleImage</comment>
        <translation>Brevolt</translation>
    </message>
    <message>
        <source>Brevolt is a collection of calculators for the various steps of most DVD-to-AVI/xVCD methods.</source>
        <comment>DescriptionNote</comment>
        <translation>Brevolt regroupe des calculateurs pour les étapes de la plupart des méthodes DVD vers AVI/xVCD.</translation>
    </message>
    <message>
        <source>Check For Updates</source>
        <comment>WebUpdateBtn</comment>
        <translation>Vérifier les mises à jour</translation>
    </message>
    <message>
        <source>Connect to the Internet and:</source>
        <comment>UpdateCaption</comment>
        <translation>Connectez-vous à Internet et :</translation>
    </message>
    <message>
        <source>E-Mail :</source>
        <comment>EmailCaption</comment>
        <translation>E-mail :</translation>
    </message>
    <message>
        <source>For help using this program refer to the readme.txt file.</source>
        <comment>HelpNote</comment>
        <translation>Pour l&apos;aide sur ce programme, consultez le fichier readme.txt.</translation>
    </message>
    <message>
        <source>Release 4 (v2.4)  for Windows 9x/Me/2000</source>
        <comment>ReleaseNote</comment>
        <translation>Version 4 (v2.4) pour Windows 9x/Me/2000</translation>
    </message>
    <message>
        <source>URL :</source>
        <comment>WebsiteCaption</comment>
        <translation>URL :</translation>
    </message>
    <message>
        <source>Video bitrate, space, audio, splitting and conversions</source>
        <comment>SubtitleImage</comment>
        <translation>Bitrate vidéo, espace, audio, découpage et conversions</translation>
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
        <translation>Licence : GNU GPL, version 3 ou ultérieure</translation>
    </message>
</context>
<context>
    <name>Advanced</name>
    <message>
        <source>(frames)</source>
        <comment>FramesUnit</comment>
        <translation>(images)</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Options avancées</translation>
    </message>
    <message>
        <source>Don&apos;t Calculate Interleaving</source>
        <comment>InterlOpt</comment>
        <translation>Pas de calcul d&apos;entrelacement</translation>
    </message>
    <message>
        <source>Interleave audio every:</source>
        <comment>InterleaveEveryCaption</comment>
        <translation>Audio entrelacé toutes les :</translation>
    </message>
    <message>
        <source>Interleave time (ms)</source>
        <comment>Itime</comment>
        <translation>Intervalle d&apos;entrelacement (ms)</translation>
    </message>
    <message>
        <source>Interleaving Settings</source>
        <comment>InterleavingFrame</comment>
        <translation>Paramètres d&apos;entrelacement</translation>
    </message>
    <message>
        <source>NTSC 23.976 fps</source>
        <comment>InterlOpt</comment>
        <translation>NTSC 23.976 fps</translation>
    </message>
    <message>
        <source>NTSC 23.976 fps frames</source>
        <comment>Iframe2</comment>
        <translation>Images NTSC 23.976 fps</translation>
    </message>
    <message>
        <source>NTSC 29.97 fps</source>
        <comment>InterlOpt</comment>
        <translation>NTSC 29.97 fps</translation>
    </message>
    <message>
        <source>NTSC 29.97 fps frames</source>
        <comment>Iframe3</comment>
        <translation>Images NTSC 29.97 fps</translation>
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
        <translation>Images PAL 25 fps</translation>
    </message>
    <message>
        <source>Time (ms)</source>
        <comment>InterlOpt</comment>
        <translation>Durée (ms)</translation>
    </message>
</context>
<context>
    <name>AudioBitrateSheet</name>
    <message>
        <source>The video-only file needs %1 MB</source>
        <translation>Le fichier vidéo seule demande %1 MB</translation>
    </message>
    <message>
        <source>The interleave overhead needs %1 MB</source>
        <translation>Le surcoût d&apos;entrelacement demande %1 MB</translation>
    </message>
    <message>
        <source>The video-only file (%1 MB) and the interleave overhead (%2 MB) need %3 MB</source>
        <translation>Le fichier vidéo seule (%1 MB) et le surcoût d&apos;entrelacement (%2 MB) demandent %3 MB</translation>
    </message>
    <message>
        <source>A movie of 0 minutes has no bitrate.</source>
        <translation>Un film de 0 minute n&apos;a pas de bitrate.</translation>
    </message>
    <message>
        <source>The movie length, %1 minutes, is below 0: it has no bitrate.</source>
        <translation>La durée du film, %1 minutes, est inférieure à 0 : il n&apos;a pas de bitrate.</translation>
    </message>
    <message>
        <source>The audio bitrate, %1 kbps, is less than one half and rounds to nothing.</source>
        <translation>Le bitrate audio, %1 kbps, est inférieur à un demi et s&apos;arrondit à zéro.</translation>
    </message>
    <message>
        <source>The target holds %1 MB: nothing is left.</source>
        <translation>La cible a une taille de %1 MB : il ne reste rien.</translation>
    </message>
    <message>
        <source>%1, more than the %2 MB of the target.</source>
        <extracomment>%1 says what the parts beside the audio need: &quot;The video-only file needs 700 MB&quot;.</extracomment>
        <translation>%1, plus que les %2 MB de la cible.</translation>
    </message>
    <message>
        <source>%1, all of the %2 MB of the target.</source>
        <extracomment>%1 says what the parts beside the audio need: &quot;The video-only file needs 650 MB&quot;.</extracomment>
        <translation>%1, soit la totalité des %2 MB de la cible.</translation>
    </message>
    <message>
        <source>Audio bitrate</source>
        <translation>Bitrate audio</translation>
    </message>
    <message>
        <source>Target size: %1 MB</source>
        <translation>Taille cible : %1 MB</translation>
    </message>
    <message>
        <source>Video-only file: %1 MB</source>
        <translation>Fichier vidéo seule : %1 MB</translation>
    </message>
    <message>
        <source>Interleave overhead: %1 KB/s × %2 s</source>
        <translation>Surcoût d&apos;entrelacement : %1 KB/s × %2 s</translation>
    </message>
    <message>
        <source>Left for the audio</source>
        <translation>Reste pour l&apos;audio</translation>
    </message>
    <message>
        <source>video</source>
        <translation>vidéo</translation>
    </message>
    <message>
        <source>audio</source>
        <translation>audio</translation>
    </message>
    <message>
        <source>interleave overhead</source>
        <translation>surcoût d&apos;entrelacement</translation>
    </message>
    <message>
        <source>the target</source>
        <extracomment>Follows &quot;of&quot; in the bar&apos;s legend: &quot;of the 650 MB of the target&quot;.</extracomment>
        <translation>de la cible</translation>
    </message>
</context>
<context>
    <name>AudioCalc</name>
    <message>
        <source>128kbps (Good)</source>
        <comment>Qual</comment>
        <translation>128kbps (Bon)</translation>
    </message>
    <message>
        <source>Advanced</source>
        <comment>AdvancedButton</comment>
        <translation>Avancé</translation>
    </message>
    <message>
        <source>Brevolt : Audio Bitrate Calc</source>
        <translation>Brevolt : Bitrate audio</translation>
    </message>
    <message>
        <source>Interleaving</source>
        <comment>Interl</comment>
        <translation>Entrelacement</translation>
    </message>
    <message>
        <source>Interleaving:</source>
        <comment>InterleavingCaption</comment>
        <translation>Interleaving&#x202f;:</translation>
    </message>
    <message>
        <source>Movie Length (min) :</source>
        <comment>MovieLengthCaption</comment>
        <translation>Durée du film (min) :</translation>
    </message>
    <message>
        <source>ON</source>
        <comment>Interl</comment>
        <translation>ACTIF</translation>
    </message>
    <message>
        <source>Resulting Bitrate :</source>
        <comment>ResultCaption</comment>
        <translation>Bitrate obtenu :</translation>
    </message>
    <message>
        <source>Settings</source>
        <comment>AudioSettingsFrame</comment>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Suggested Bitrate</source>
        <comment>Qual</comment>
        <translation>Bitrate suggéré</translation>
    </message>
    <message>
        <source>Suggested Bitrate :</source>
        <comment>SuggestionCaption</comment>
        <translation>Bitrate suggéré :</translation>
    </message>
    <message>
        <source>Target AVI Size (MB) :</source>
        <comment>TargetCaption</comment>
        <translation>Taille AVI cible (MB) :</translation>
    </message>
    <message>
        <source>Video Only AVI Size (MB) :</source>
        <comment>SourceCaption</comment>
        <translation>Taille AVI vidéo seule (MB) :</translation>
    </message>
    <message>
        <source>kbps</source>
        <comment>ResultUnit</comment>
        <translation>kbps</translation>
    </message>
    <message>
        <source>The movie length is empty.</source>
        <translation>La durée du film n&apos;est pas renseignée.</translation>
    </message>
    <message>
        <source>A movie of 0 minutes has no bitrate.</source>
        <translation>Un film de 0 minute n&apos;a pas de bitrate.</translation>
    </message>
    <message>
        <source>The video-only AVI size is empty.</source>
        <translation>La taille AVI vidéo seule n&apos;est pas renseignée.</translation>
    </message>
    <message>
        <source>The target AVI size is empty.</source>
        <translation>La taille AVI cible n&apos;est pas renseignée.</translation>
    </message>
</context>
<context>
    <name>AudioCommand</name>
    <message>
        <source>the audio bitrate in kbps that fills the target size beside the video-only file</source>
        <translation>le bitrate audio en kbps qui remplit la taille cible avec le fichier vidéo seule</translation>
    </message>
    <message>
        <source>MIN</source>
        <extracomment>What the value of --length stands for in the help: minutes.</extracomment>
        <translation>MIN</translation>
    </message>
    <message>
        <source>the movie length in minutes</source>
        <translation>la durée du film en minutes</translation>
    </message>
    <message>
        <source>the size of the video-only file in MB</source>
        <translation>la taille du fichier vidéo seule en MB</translation>
    </message>
    <message>
        <source>the target size in MB</source>
        <translation>la taille cible en MB</translation>
    </message>
    <message>
        <source>Suggested bitrate: %1</source>
        <translation>Bitrate suggéré : %1</translation>
    </message>
    <message>
        <source>the movie length, and the file&apos;s size as the video-only size</source>
        <translation>la durée du film, et la taille du fichier comme taille du fichier vidéo seule</translation>
    </message>
</context>
<context>
    <name>BitrateCalc</name>
    <message>
        <source>Advanced</source>
        <comment>AdvancedButton</comment>
        <translation>Avancé</translation>
    </message>
    <message>
        <source>Audio Bitrate (kbps) :</source>
        <comment>AudioCaption</comment>
        <translation>Bitrate audio (kbps) :</translation>
    </message>
    <message>
        <source>Basic Settings</source>
        <comment>BasicSettingsFrame</comment>
        <translation>Paramètres de base</translation>
    </message>
    <message>
        <source>Brevolt : Video Bitrate Calc</source>
        <translation>Brevolt : Bitrate vidéo</translation>
    </message>
    <message>
        <source>CD Capacity (MB) :</source>
        <comment>CapacityCaption</comment>
        <translation>Capacité du CD (MB) :</translation>
    </message>
    <message>
        <source>Estimated Quality</source>
        <comment>Qual</comment>
        <translation>Qualité estimée</translation>
    </message>
    <message>
        <source>Estimated Quality :</source>
        <comment>QualityCaption</comment>
        <translation>Qualité estimée :</translation>
    </message>
    <message>
        <source>Estimated Video Bitrate :</source>
        <comment>ResultCaption</comment>
        <translation>Bitrate vidéo estimé :</translation>
    </message>
    <message>
        <source>Extra Settings</source>
        <comment>ExtraSettingsFrame</comment>
        <translation>Autres paramètres</translation>
    </message>
    <message>
        <source>Extra space for other material (MB) :</source>
        <comment>ExtraCaption</comment>
        <translation>Espace pour d&apos;autres contenus (MB) :</translation>
    </message>
    <message>
        <source>Hours</source>
        <comment>Time1</comment>
        <translation>Heures</translation>
    </message>
    <message>
        <source>Hr:Min:Secs :</source>
        <comment>TimeCaption</comment>
        <translation>h:min:s :</translation>
    </message>
    <message>
        <source>Interleaving</source>
        <comment>Interl</comment>
        <translation>Entrelacement</translation>
    </message>
    <message>
        <source>Interleaving:</source>
        <comment>InterleavingCaption</comment>
        <translation>Interleaving&#x202f;:</translation>
    </message>
    <message>
        <source>Medium</source>
        <comment>Qual</comment>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Minutes</source>
        <comment>Time2</comment>
        <translation>Minutes</translation>
    </message>
    <message>
        <source>Movie Length (Mins) :</source>
        <comment>MovieLengthCaption</comment>
        <translation>Durée du film (min) :</translation>
    </message>
    <message>
        <source>No.Of CD&apos;s :</source>
        <comment>CDsCaption</comment>
        <translation>Nombre de CD :</translation>
    </message>
    <message>
        <source>ON</source>
        <comment>Interl</comment>
        <translation>ACTIF</translation>
    </message>
    <message>
        <source>Seconds</source>
        <comment>Time3</comment>
        <translation>Secondes</translation>
    </message>
    <message>
        <source>kbps</source>
        <comment>ResultUnit</comment>
        <translation>kbps</translation>
    </message>
    <message>
        <source>The movie length is empty.</source>
        <translation>La durée du film n&apos;est pas renseignée.</translation>
    </message>
    <message>
        <source>A movie of 0 minutes has no bitrate.</source>
        <translation>Un film de 0 minute n&apos;a pas de bitrate.</translation>
    </message>
    <message>
        <source>The number of CDs is empty.</source>
        <translation>Le nombre de CD n&apos;est pas renseigné.</translation>
    </message>
    <message>
        <source>The CD capacity is empty.</source>
        <translation>La capacité du CD n&apos;est pas renseignée.</translation>
    </message>
    <message>
        <source>The file has no audio track: the audio bitrate stays as it is.</source>
        <translation>Le fichier n&apos;a pas de piste audio : le bitrate audio reste inchangé.</translation>
    </message>
    <message>
        <source>The file does not say its audio track&apos;s bitrate: the audio bitrate stays as it is.</source>
        <translation>Le fichier n&apos;indique pas le bitrate de sa piste audio : le bitrate audio reste inchangé.</translation>
    </message>
    <message>
        <source>The file has %1 audio tracks: the audio bitrate stays as it is, to be given for the tracks that are kept.</source>
        <extracomment>%1 is the number of audio tracks, 2 or more.</extracomment>
        <translation>Le fichier a %1 pistes audio : le bitrate audio reste inchangé, à renseigner pour les pistes conservées.</translation>
    </message>
</context>
<context>
    <name>BrowserView</name>
    <message>
        <source>Open the update page in your browser: %1</source>
        <translation>Ouvrez la page des mises à jour dans votre navigateur : %1</translation>
    </message>
    <message>
        <source>The update panel is not installed: open %1 in your browser.</source>
        <translation>Le panneau de mise à jour n&apos;est pas installé : ouvrez %1 dans votre navigateur.</translation>
    </message>
</context>
<context>
    <name>CalcOptions</name>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 ne prend pas de valeur</translation>
    </message>
    <message>
        <source>%1 accepts %2, not %3</source>
        <extracomment>%1 is the option, %2 what it accepts, %3 the value given, quoted.</extracomment>
        <translation>%1 attend %2, et non %3</translation>
    </message>
    <message>
        <source>%1 and %2 exclude each other; give one</source>
        <translation>%1 et %2 s&apos;excluent ; n&apos;en donnez qu&apos;une</translation>
    </message>
    <message>
        <source>%1, %2 and %3 exclude each other; give one</source>
        <translation>%1, %2 et %3 s&apos;excluent ; n&apos;en donnez qu&apos;une</translation>
    </message>
    <message>
        <source>unexpected argument %1; options start with %2</source>
        <translation>argument inattendu %1 ; les options commencent par %2</translation>
    </message>
    <message>
        <source>%1 names no option; the options are %2</source>
        <translation>%1 ne nomme aucune option ; les options sont %2</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <translation>%1 est donnée deux fois</translation>
    </message>
    <message>
        <source>%1 needs %2</source>
        <extracomment>%1 is the option, %2 what its value stands for, as the help names it (&quot;MIN&quot;).</extracomment>
        <translation>%1 attend une valeur (%2)</translation>
    </message>
    <message>
        <source>unknown option %1; the options are %2</source>
        <translation>option inconnue %1 ; les options sont %2</translation>
    </message>
    <message>
        <source>a whole number from %1 to %2</source>
        <translation>un nombre entier de %1 à %2</translation>
    </message>
    <message>
        <source>above %1, up to %2</source>
        <translation>au-dessus de %1, jusqu&apos;à %2</translation>
    </message>
    <message>
        <source>from %1 to %2</source>
        <translation>de %1 à %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>What a number option accepts: %1 what the number stands for (&quot;the movie length in minutes&quot;), %2 its range (&quot;above 0, up to 100&quot;).</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, %2 for every N milliseconds (%3 to %4), or %5, %6 or %7 for every N frames (%8 to %9)</source>
        <extracomment>What --interleave accepts. %1, %2 and %5 to %7 are written as they are typed (N stands for a whole number); %3 and %4, %8 and %9 are the limits of N.</extracomment>
        <translation>%1, %2 toutes les N millisecondes (%3 à %4), ou %5, %6 ou %7 toutes les N images (%8 à %9)</translation>
    </message>
    <message>
        <source>MODE:N</source>
        <extracomment>What the value of --interleave stands for in the help: a mode, then a number.</extracomment>
        <translation>MODE:N</translation>
    </message>
    <message>
        <source>print only the bitrate in bits per second, a whole number, for other programs: a kbps here is %1 bits per second, where ffmpeg&apos;s k is %2</source>
        <translation>affiche seulement le bitrate en bits par seconde, en nombre entier, pour d&apos;autres programmes : ici un kbps vaut %1 bits par seconde, alors que le k de ffmpeg vaut %2</translation>
    </message>
    <message>
        <source>%1 (%2 fps), %3 (%4 fps) or %5 (%6 fps)</source>
        <extracomment>What --system accepts: %1, %3 and %5 are written as they are typed, %2, %4 and %6 are their frame rates.</extracomment>
        <translation>%1 (%2 fps), %3 (%4 fps) ou %5 (%6 fps)</translation>
    </message>
    <message>
        <source>SYSTEM</source>
        <translation>SYSTÈME</translation>
    </message>
    <message>
        <source>%1 accepts %2, not the %3 that %4 gives</source>
        <extracomment>%1 is the option, %2 what it accepts, %3 the value the file gives, %4 the file, quoted.</extracomment>
        <translation>%1 attend %2, et non la valeur %3 que donne %4</translation>
    </message>
    <message>
        <source>FILE</source>
        <extracomment>What the value of --from stands for in the help: a file.</extracomment>
        <translation>FICHIER</translation>
    </message>
</context>
<context>
    <name>Calculator</name>
    <message>
        <source>The file has no length: the movie length stays as it is.</source>
        <translation>Le fichier n&apos;a pas de durée : la durée du film reste inchangée.</translation>
    </message>
</context>
<context>
    <name>ConvertCommand</name>
    <message>
        <source>a size from %1 to %2 bytes (%3 GB, %4 MB, %5 KB)</source>
        <extracomment>%1 to %2 bytes is the range of the size; %3, %4 and %5 are its largest in GB, MB and KB.</extracomment>
        <translation>une taille de %1 à %2 octets (%3 GB, %4 MB, %5 KB)</translation>
    </message>
    <message>
        <source>a size between GB, MB, KB and bytes, and a length between hours:minutes:seconds, minutes and frames</source>
        <translation>une taille en GB, MB, KB et octets, et une durée en heures:minutes:secondes, minutes et images</translation>
    </message>
    <message>
        <source>N</source>
        <extracomment>What the value of --size stands for in the help: a number.</extracomment>
        <translation>N</translation>
    </message>
    <message>
        <source>UNIT</source>
        <translation>UNITÉ</translation>
    </message>
    <message>
        <source>%1, %2, %3 or %4, the unit of %5</source>
        <extracomment>What --unit accepts: %1 to %4 are the units as they are typed, %5 the option.</extracomment>
        <translation>%1, %2, %3 ou %4, l&apos;unité de %5</translation>
    </message>
    <message>
        <source>MIN</source>
        <extracomment>What the value of --minutes stands for in the help: minutes.</extracomment>
        <translation>MIN</translation>
    </message>
    <message>
        <source>a length in minutes</source>
        <translation>une durée en minutes</translation>
    </message>
    <message>
        <source>H:M:S</source>
        <extracomment>What the value of --time stands for in the help: hours, minutes and seconds.</extracomment>
        <translation>H:M:S</translation>
    </message>
    <message>
        <source>a length as hours:minutes:seconds, whole hours from %1 to %2, whole minutes from %1 to %3 and seconds from %1 to %4</source>
        <translation>une durée en heures:minutes:secondes, heures entières de %1 à %2, minutes entières de %1 à %3 et secondes de %1 à %4</translation>
    </message>
    <message>
        <source>a length in frames</source>
        <translation>une durée en images</translation>
    </message>
    <message>
        <source>FORM</source>
        <translation>FORME</translation>
    </message>
    <message>
        <source>the one field %1 prints: %2, %3, %4 or %5 of the size given; %6, %7 or %8 of the length given</source>
        <extracomment>What --to accepts: %1 is the option, %2 to %8 the fields&apos; words as they are typed.</extracomment>
        <translation>le seul champ qu&apos;affiche %1 : %2, %3, %4 ou %5 de la taille donnée ; %6, %7 ou %8 de la durée donnée</translation>
    </message>
    <message>
        <source>the length in minutes, and the size in the unit of --unit</source>
        <translation>la durée en minutes, et la taille dans l&apos;unité de --unit</translation>
    </message>
</context>
<context>
    <name>DefaultW</name>
    <message>
        <source>Are you sure?</source>
        <comment>QuestionNote</comment>
        <translation>Êtes-vous sûr ?</translation>
    </message>
    <message>
        <source>Load Default Settings</source>
        <translation>Charger les paramètres par défaut</translation>
    </message>
    <message>
        <source>No</source>
        <comment>NoButton</comment>
        <translation>Non</translation>
    </message>
    <message>
        <source>Yes</source>
        <comment>YesButton</comment>
        <translation>Oui</translation>
    </message>
</context>
<context>
    <name>DesktopStart</name>
    <message>
        <source>not keeping the settings in %1: it is not an absolute path; keeping them in %4 instead</source>
        <translation>les paramètres ne sont pas conservés dans %1 : ce n&apos;est pas un chemin absolu ; ils sont conservés dans %4 à la place</translation>
    </message>
    <message>
        <source>not keeping the settings in %1: %2 is not an absolute path; keeping them in %4 instead</source>
        <translation>les paramètres ne sont pas conservés dans %1 : %2 n&apos;est pas un chemin absolu ; ils sont conservés dans %4 à la place</translation>
    </message>
    <message>
        <source>not keeping the settings in %1: it is a symbolic link; keeping them in %4 instead</source>
        <translation>les paramètres ne sont pas conservés dans %1 : c&apos;est un lien symbolique ; ils sont conservés dans %4 à la place</translation>
    </message>
    <message>
        <source>not keeping the settings in %1: %2 is a symbolic link; keeping them in %4 instead</source>
        <translation>les paramètres ne sont pas conservés dans %1 : %2 est un lien symbolique ; ils sont conservés dans %4 à la place</translation>
    </message>
    <message>
        <source>not keeping the settings in %1: it is not a directory; keeping them in %4 instead</source>
        <translation>les paramètres ne sont pas conservés dans %1 : ce n&apos;est pas un répertoire ; ils sont conservés dans %4 à la place</translation>
    </message>
    <message>
        <source>not keeping the settings in %1: %2 is not a directory; keeping them in %4 instead</source>
        <translation>les paramètres ne sont pas conservés dans %1 : %2 n&apos;est pas un répertoire ; ils sont conservés dans %4 à la place</translation>
    </message>
    <message>
        <source>not keeping the settings in %1: it belongs to another user; keeping them in %4 instead</source>
        <translation>les paramètres ne sont pas conservés dans %1 : il appartient à un autre utilisateur ; ils sont conservés dans %4 à la place</translation>
    </message>
    <message>
        <source>not keeping the settings in %1: %2 belongs to another user; keeping them in %4 instead</source>
        <translation>les paramètres ne sont pas conservés dans %1 : %2 appartient à un autre utilisateur ; ils sont conservés dans %4 à la place</translation>
    </message>
    <message>
        <source>not keeping the settings in %1: it is writable by other users and could not be made private (%3); keeping them in %4 instead</source>
        <translation>les paramètres ne sont pas conservés dans %1 : il est modifiable par d&apos;autres utilisateurs et n&apos;a pas pu être rendu privé (%3) ; ils sont conservés dans %4 à la place</translation>
    </message>
    <message>
        <source>not keeping the settings in %1: %2 is writable by other users and could not be made private (%3); keeping them in %4 instead</source>
        <translation>les paramètres ne sont pas conservés dans %1 : %2 est modifiable par d&apos;autres utilisateurs et n&apos;a pas pu être rendu privé (%3) ; ils sont conservés dans %4 à la place</translation>
    </message>
    <message>
        <source>not keeping the settings in %1: it belongs to another user, and as root Brevolt creates no folder below it; keeping them in %4 instead</source>
        <translation>les paramètres ne sont pas conservés dans %1 : il appartient à un autre utilisateur, et en tant que root Brevolt n&apos;y crée aucun dossier ; ils sont conservés dans %4 à la place</translation>
    </message>
    <message>
        <source>not keeping the settings in %1: %2 belongs to another user, and as root Brevolt creates no folder below it; keeping them in %4 instead</source>
        <translation>les paramètres ne sont pas conservés dans %1 : %2 appartient à un autre utilisateur, et en tant que root Brevolt n&apos;y crée aucun dossier ; ils sont conservés dans %4 à la place</translation>
    </message>
    <message>
        <source>not keeping the settings in %1: it could not be created (%3); keeping them in %4 instead</source>
        <translation>les paramètres ne sont pas conservés dans %1 : il n&apos;a pas pu être créé (%3) ; ils sont conservés dans %4 à la place</translation>
    </message>
    <message>
        <source>not keeping the settings in %1: %2 could not be created (%3); keeping them in %4 instead</source>
        <translation>les paramètres ne sont pas conservés dans %1 : %2 n&apos;a pas pu être créé (%3) ; ils sont conservés dans %4 à la place</translation>
    </message>
    <message>
        <source>not keeping the settings in %1: it could not be opened (%3); keeping them in %4 instead</source>
        <translation>les paramètres ne sont pas conservés dans %1 : il n&apos;a pas pu être ouvert (%3) ; ils sont conservés dans %4 à la place</translation>
    </message>
    <message>
        <source>not keeping the settings in %1: %2 could not be opened (%3); keeping them in %4 instead</source>
        <translation>les paramètres ne sont pas conservés dans %1 : %2 n&apos;a pas pu être ouvert (%3) ; ils sont conservés dans %4 à la place</translation>
    </message>
</context>
<context>
    <name>FitCalc</name>
    <message>
        <source>The file has no length: the length stays as it is.</source>
        <translation>Le fichier n&apos;a pas de durée : la durée reste inchangée.</translation>
    </message>
    <message>
        <source>Audio track %1 gives neither its size nor its bitrate: it is counted as 0 kbit/s.</source>
        <extracomment>%1 is the track&apos;s number.</extracomment>
        <translation>La piste audio %1 n&apos;indique ni sa taille ni son bitrate : elle est comptée à 0 kbit/s.</translation>
    </message>
    <message>
        <source>The file has %1 audio tracks: only the first %2 are counted.</source>
        <extracomment>%1 is how many audio tracks the file has, %2 how many the window counts.</extracomment>
        <translation>Le fichier a %1 pistes audio : seules les %2 premières sont comptées.</translation>
    </message>
    <message>
        <source>The file has no video: the picture size and frame rate stay as they are.</source>
        <translation>Le fichier n&apos;a pas de vidéo : la taille de l&apos;image et la fréquence d&apos;images restent inchangées.</translation>
    </message>
    <message>
        <source>The target is neither one of the list nor a size such as 4.7 GB.</source>
        <translation>La cible n&apos;est ni un élément de la liste ni une taille comme 4.7 GB.</translation>
    </message>
    <message>
        <source>The size&apos;s unit is none of the list.</source>
        <translation>L&apos;unité de taille ne fait pas partie de la liste.</translation>
    </message>
    <message>
        <source>The target size is empty.</source>
        <translation>La taille cible n&apos;est pas renseignée.</translation>
    </message>
    <message>
        <source>The target size is not a size from one byte to 8 PiB.</source>
        <translation>La taille cible n&apos;est pas comprise entre un octet et 8 PiB.</translation>
    </message>
    <message>
        <source>Type how many discs or files the video is to fill.</source>
        <translation>Saisissez le nombre de disques ou de fichiers que la vidéo doit remplir.</translation>
    </message>
    <message>
        <source>The container is none of the list.</source>
        <translation>Le conteneur ne fait pas partie de la liste.</translation>
    </message>
    <message>
        <source>The codec is none of the list.</source>
        <translation>Le codec ne fait pas partie de la liste.</translation>
    </message>
    <message>
        <source>The codec of audio track %1 is none of the list.</source>
        <extracomment>%1 is the track&apos;s number.</extracomment>
        <translation>Le codec de la piste audio %1 ne fait pas partie de la liste.</translation>
    </message>
    <message>
        <source>%1 bits per pixel, %2 (a guide)</source>
        <translation>%1 bits par pixel, %2 (indicatif)</translation>
    </message>
    <message>
        <source>No picture size to rate.</source>
        <translation>Aucune taille d&apos;image à évaluer.</translation>
    </message>
    <message>
        <source>There is no bitrate to correct.</source>
        <translation>Il n&apos;y a aucun bitrate à corriger.</translation>
    </message>
    <message>
        <source>Type the size the first encode came out at.</source>
        <translation>Saisissez la taille obtenue au premier encodage.</translation>
    </message>
    <message>
        <source>The first encode&apos;s size is not a size from one byte to 8 PiB.</source>
        <translation>La taille du premier encodage n&apos;est pas comprise entre un octet et 8 PiB.</translation>
    </message>
    <message>
        <source>The first encode missed by more than the video takes.</source>
        <translation>L&apos;écart du premier encodage dépasse la place de la vidéo.</translation>
    </message>
    <message>
        <source>ffmpeg does not write %2 video into %1: pick another container or codec.</source>
        <extracomment>%1 is a container, %2 an ffmpeg encoder.</extracomment>
        <translation>ffmpeg n&apos;écrit pas de vidéo %2 dans %1 : choisissez un autre conteneur ou codec.</translation>
    </message>
    <message>
        <source>ffmpeg does not write %2 audio into %1 (track %3): pick another container or codec.</source>
        <extracomment>%1 is a container, %2 an audio codec, %3 the track&apos;s number.</extracomment>
        <translation>ffmpeg n&apos;écrit pas d&apos;audio %2 dans %1 (piste %3) : choisissez un autre conteneur ou codec.</translation>
    </message>
    <message>
        <source>Add Track</source>
        <comment>AddTrackButton</comment>
        <translation>Ajouter piste</translation>
    </message>
    <message>
        <source>Attachments (bytes) :</source>
        <comment>AttachmentsCaption</comment>
        <translation>Pièces jointes (o) :</translation>
    </message>
    <message>
        <source>Audio Tracks (codec, kbit/s)</source>
        <comment>StreamsFrame</comment>
        <translation>Pistes audio (codec, kbit/s)</translation>
    </message>
    <message>
        <source>Bits per Pixel</source>
        <comment>Bpp</comment>
        <translation>Bits par pixel</translation>
    </message>
    <message>
        <source>Brevolt : Fit to Size</source>
        <translation>Brevolt : Ajuster à la taille</translation>
    </message>
    <message>
        <source>Codec :</source>
        <comment>CodecCaption</comment>
        <translation>Codec :</translation>
    </message>
    <message>
        <source>Commands</source>
        <comment>CommandsFrame</comment>
        <translation>Commandes</translation>
    </message>
    <message>
        <source>Container :</source>
        <comment>ContainerCaption</comment>
        <translation>Conteneur :</translation>
    </message>
    <message>
        <source>Copy Commands</source>
        <comment>CopyCommandsButton</comment>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Discs or Files :</source>
        <comment>PartsCaption</comment>
        <translation>Disques ou fichiers :</translation>
    </message>
    <message>
        <source>First encode came out at :</source>
        <comment>FirstSizeCaption</comment>
        <translation>Taille du 1er encodage :</translation>
    </message>
    <message>
        <source>First encode&apos;s size unit</source>
        <comment>FirstUnit</comment>
        <translation>Unité de taille du premier encodage</translation>
    </message>
    <message>
        <source>Frames/s :</source>
        <comment>FpsCaption</comment>
        <translation>Images/s :</translation>
    </message>
    <message>
        <source>Height (pixels) :</source>
        <comment>HeightCaption</comment>
        <translation>Hauteur (pixels) :</translation>
    </message>
    <message>
        <source>Hours</source>
        <comment>Time1</comment>
        <translation>Heures</translation>
    </message>
    <message>
        <source>Length (h:m:s) :</source>
        <comment>LengthCaption</comment>
        <translation>Durée (h:m:s) :</translation>
    </message>
    <message>
        <source>Minutes</source>
        <comment>Time2</comment>
        <translation>Minutes</translation>
    </message>
    <message>
        <source>Remove Track</source>
        <comment>RemoveTrackButton</comment>
        <translation>Retirer piste</translation>
    </message>
    <message>
        <source>Safety Margin (%) :</source>
        <comment>MarginCaption</comment>
        <translation>Marge (%) :</translation>
    </message>
    <message>
        <source>Second Try (kbit/s) :</source>
        <comment>CorrectedCaption</comment>
        <translation>Second essai (kbit/s) :</translation>
    </message>
    <message>
        <source>Seconds</source>
        <comment>Time3</comment>
        <translation>Secondes</translation>
    </message>
    <message>
        <source>Size :</source>
        <comment>SizeCaption</comment>
        <translation>Taille :</translation>
    </message>
    <message>
        <source>Size unit</source>
        <comment>Unit</comment>
        <translation>Unité de taille</translation>
    </message>
    <message>
        <source>Subtitles (bytes) :</source>
        <comment>SubtitlesCaption</comment>
        <translation>Sous-titres (o) :</translation>
    </message>
    <message>
        <source>Target</source>
        <comment>TargetFrame</comment>
        <translation>Cible</translation>
    </message>
    <message>
        <source>Target :</source>
        <comment>TargetCaption</comment>
        <translation>Cible :</translation>
    </message>
    <message>
        <source>Track 1 :</source>
        <comment>Track1Caption</comment>
        <translation>Piste 1 :</translation>
    </message>
    <message>
        <source>Track 1 bitrate (kbit/s)</source>
        <comment>Track1Kbps</comment>
        <translation>Bitrate de la piste 1 (kbit/s)</translation>
    </message>
    <message>
        <source>Track 2 :</source>
        <comment>Track2Caption</comment>
        <translation>Piste 2 :</translation>
    </message>
    <message>
        <source>Track 2 bitrate (kbit/s)</source>
        <comment>Track2Kbps</comment>
        <translation>Bitrate de la piste 2 (kbit/s)</translation>
    </message>
    <message>
        <source>Track 3 :</source>
        <comment>Track3Caption</comment>
        <translation>Piste 3 :</translation>
    </message>
    <message>
        <source>Track 3 bitrate (kbit/s)</source>
        <comment>Track3Kbps</comment>
        <translation>Bitrate de la piste 3 (kbit/s)</translation>
    </message>
    <message>
        <source>Track 4 :</source>
        <comment>Track4Caption</comment>
        <translation>Piste 4 :</translation>
    </message>
    <message>
        <source>Track 4 bitrate (kbit/s)</source>
        <comment>Track4Kbps</comment>
        <translation>Bitrate de la piste 4 (kbit/s)</translation>
    </message>
    <message>
        <source>Two-pass ffmpeg commands :</source>
        <comment>CommandsCaption</comment>
        <translation>Commandes ffmpeg en deux passes :</translation>
    </message>
    <message>
        <source>Video</source>
        <comment>VideoFrame</comment>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>Video Bitrate</source>
        <comment>Refusal</comment>
        <translation>Bitrate vidéo</translation>
    </message>
    <message>
        <source>Video Bitrate (kbit/s) :</source>
        <comment>ResultCaption</comment>
        <translation>Bitrate vidéo (kbit/s) :</translation>
    </message>
    <message>
        <source>Width (pixels) :</source>
        <comment>WidthCaption</comment>
        <translation>Largeur (pixels) :</translation>
    </message>
    <message>
        <source>Custom size</source>
        <translation>Taille personnalisée</translation>
    </message>
</context>
<context>
    <name>FitCommand</name>
    <message>
        <source>%1 is missing; it takes %2</source>
        <extracomment>%1 is the option, %2 what it accepts.</extracomment>
        <translation>%1 manque ; elle attend %2</translation>
    </message>
    <message>
        <source>give the length with %1, %2 or %3</source>
        <extracomment>%1 to %3 are the options, as they are typed.</extracomment>
        <translation>donnez la durée avec %1, %2 ou %3</translation>
    </message>
    <message>
        <source>%1 holds no video to fit</source>
        <extracomment>%1 is the file, quoted.</extracomment>
        <translation>%1 ne contient aucune vidéo à ajuster</translation>
    </message>
    <message numerus="yes">
        <source>%1 holds %n audio tracks: give %2 once for all of them or once for each</source>
        <extracomment>%1 is the file, quoted, and %2 the option, as it is typed.</extracomment>
        <translation>
            <numerusform>%1 contient %n piste audio : donnez %2 une seule fois pour toutes les pistes ou une fois par piste</numerusform>
            <numerusform>%1 contient %n pistes audio : donnez %2 une seule fois pour toutes les pistes ou une fois par piste</numerusform>
        </translation>
    </message>
    <message>
        <source>audio track %2 of %1 is %3, which %4 does not hold: give %5 with a bitrate to encode it</source>
        <extracomment>%1 is the file, quoted, %2 the track&apos;s number, %3 its codec, %4 the container, %5 the option, as it is typed.</extracomment>
        <translation>la piste audio %2 de %1 est en %3, que %4 ne peut pas contenir : donnez %5 avec un bitrate pour l&apos;encoder</translation>
    </message>
    <message>
        <source>%1 holds a line break, which no line of the shell&apos;s passes can</source>
        <extracomment>%1 is a file name, quoted.</extracomment>
        <translation>%1 contient un saut de ligne, ce qu&apos;aucune ligne des passes pour le shell ne peut contenir</translation>
    </message>
    <message>
        <source>%1 needs %2, the file it writes</source>
        <extracomment>%1 and %2 are options, as they are typed.</extracomment>
        <translation>%1 attend %2, le fichier à écrire</translation>
    </message>
    <message>
        <source>%1 needs %2, the file it encodes</source>
        <translation>%1 attend %2, le fichier à encoder</translation>
    </message>
    <message>
        <source>%1 writes %2, not the %4 of %3</source>
        <extracomment>%1 is the encoder, %2 its codec family; %3 the option, %4 the family given.</extracomment>
        <translation>%1 écrit du %2, et non le %4 de %3</translation>
    </message>
    <message>
        <source>%1 holds no video that %2 writes</source>
        <extracomment>%1 is the container, %2 the encoder.</extracomment>
        <translation>%1 ne peut contenir aucune vidéo écrite par %2</translation>
    </message>
    <message>
        <source>%1 names the file that %2 writes; give both</source>
        <translation>%1 désigne le fichier qu&apos;écrit %2 ; donnez les deux</translation>
    </message>
    <message>
        <source>%1 copies the tracks of a file given with %2</source>
        <extracomment>%1 is the option&apos;s value and %2 the option, as they are typed.</extracomment>
        <translation>%1 copie les pistes d&apos;un fichier donné avec %2</translation>
    </message>
    <message>
        <source>%1 holds no %2 audio: give %3 with a codec it holds</source>
        <extracomment>%1 is the container, %2 the audio codec, %3 the option, as it is typed.</extracomment>
        <translation>%1 ne peut pas contenir d&apos;audio %2 : donnez %3 avec un codec qu&apos;il accepte</translation>
    </message>
    <message>
        <source>%1 takes %2 at one of its bitrates, %3 kbit/s, not %4</source>
        <extracomment>%1 is the option, %2 the audio codec, %3 its bitrates, %4 the value given, quoted.</extracomment>
        <translation>%1 attend pour %2 l&apos;un de ses bitrates, %3 kbit/s, et non %4</translation>
    </message>
    <message>
        <source>the video bitrate in kbit/s that fits a video with its audio, subtitles and container overhead into a target size, and ffmpeg&apos;s two passes for it</source>
        <translation>le bitrate vidéo en kbit/s qui fait tenir une vidéo, avec son audio, ses sous-titres et le surcoût du conteneur, dans une taille cible, et les deux passes ffmpeg correspondantes</translation>
    </message>
    <message>
        <source>SIZE</source>
        <extracomment>What --target accepts: %1 the units as they are typed, %2 the largest size in bytes, %3 the targets&apos; words.</extracomment>
        <translation>TAILLE</translation>
    </message>
    <message>
        <source>a size with its unit (%1) after it, or in bytes without one, up to %2 bytes, or one of the targets %3</source>
        <translation>une taille suivie de son unité (%1), ou en octets sans unité, jusqu&apos;à %2 octets, ou l&apos;une des cibles %3</translation>
    </message>
    <message>
        <source>N</source>
        <extracomment>What the value of --parts stands for in the help: a number.</extracomment>
        <translation>N</translation>
    </message>
    <message>
        <source>the number of discs or files the target is for</source>
        <translation>le nombre de disques ou de fichiers de la cible</translation>
    </message>
    <message>
        <source>MIN</source>
        <extracomment>What the value of --length stands for in the help: minutes.</extracomment>
        <translation>MIN</translation>
    </message>
    <message>
        <source>the length in minutes</source>
        <translation>la durée en minutes</translation>
    </message>
    <message>
        <source>the length as hours:minutes:seconds, whole hours and minutes, minutes and seconds below 60, above 0 and up to %1 seconds in all</source>
        <extracomment>What --time accepts: %1 the largest length in seconds.</extracomment>
        <translation>la durée en heures:minutes:secondes, heures et minutes entières, minutes et secondes inférieures à 60, au-dessus de 0 et jusqu&apos;à %1 secondes au total</translation>
    </message>
    <message>
        <source>CONTAINER</source>
        <extracomment>What the value of --container stands for in the help.</extracomment>
        <translation>CONTENEUR</translation>
    </message>
    <message>
        <source>the container written: %1</source>
        <extracomment>What --container accepts: %1 the containers&apos; words, as they are typed.</extracomment>
        <translation>le conteneur écrit : %1</translation>
    </message>
    <message>
        <source>an audio track&apos;s bitrate in kbit/s (1000 bits a second), %1, or %2 to keep the file&apos;s track as it is; once for each track, or once for all; none for a length without a file</source>
        <extracomment>What --audio accepts: %1 the range of a bitrate, %2 the word as it is typed.</extracomment>
        <translation>le bitrate d&apos;une piste audio en kbit/s (1000 bits par seconde), %1, ou %2 pour garder la piste du fichier telle quelle ; une fois par piste, ou une fois pour toutes ; aucune pour une durée sans fichier</translation>
    </message>
    <message>
        <source>CODEC</source>
        <extracomment>What the value of --audio-codec stands for in the help.</extracomment>
        <translation>CODEC</translation>
    </message>
    <message>
        <source>the codec of the audio tracks encoded: %1; by default the container&apos;s usual one</source>
        <extracomment>What --audio-codec accepts: %1 the codecs&apos; words, as they are typed.</extracomment>
        <translation>le codec des pistes audio encodées : %1 ; par défaut, le codec habituel du conteneur</translation>
    </message>
    <message>
        <source>BYTES</source>
        <translation>OCTETS</translation>
    </message>
    <message>
        <source>the bytes of the subtitles and attachments kept</source>
        <translation>les octets des sous-titres et pièces jointes conservés</translation>
    </message>
    <message>
        <source>PCT</source>
        <extracomment>What the value of --margin stands for in the help: a percentage. %1 is an encoder and %2 a percentage.</extracomment>
        <translation>PCT</translation>
    </message>
    <message>
        <source>the share of the target kept free, in percent, and %2 more for the passes of %1</source>
        <translation>la part de la cible laissée libre, en pourcentage, plus %2 pour les passes de %1</translation>
    </message>
    <message>
        <source>FAMILY</source>
        <extracomment>What the value of --codec stands for in the help.</extracomment>
        <translation>FAMILLE</translation>
    </message>
    <message>
        <source>the codec family whose bits per pixel the rating is for: %1; by default that of %2, else h264</source>
        <extracomment>What --codec accepts: %1 the families&apos; words, as they are typed, %2 an option.</extracomment>
        <translation>la famille de codecs dont les bits par pixel sont évalués : %1 ; par défaut celle de %2, sinon h264</translation>
    </message>
    <message>
        <source>WxH</source>
        <extracomment>What the value of --size stands for in the help: width x height.</extracomment>
        <translation>LxH</translation>
    </message>
    <message>
        <source>the picture&apos;s width and height in pixels, as 1280x720, each a whole number from %1 to %2</source>
        <extracomment>What --size accepts: %1 and %2 the range of each side.</extracomment>
        <translation>la largeur et la hauteur de l&apos;image en pixels, comme 1280x720, chacune un nombre entier de %1 à %2</translation>
    </message>
    <message>
        <source>RATE</source>
        <extracomment>What the value of --fps stands for in the help: a frame rate.</extracomment>
        <translation>CADENCE</translation>
    </message>
    <message>
        <source>the frame rate in frames a second</source>
        <translation>la fréquence d&apos;images en images par seconde</translation>
    </message>
    <message>
        <source>ENCODER</source>
        <extracomment>What the value of --ffmpeg stands for in the help.</extracomment>
        <translation>ENCODEUR</translation>
    </message>
    <message>
        <source>print, in place of the working, ffmpeg&apos;s two passes with this encoder (%1) as lines of sh, to encode the file of %2</source>
        <extracomment>What --ffmpeg does: %1 the encoders&apos; words, as they are typed, %2 an option.</extracomment>
        <translation>affiche, à la place du détail du calcul, les deux passes ffmpeg avec cet encodeur (%1) en lignes sh, pour encoder le fichier de %2</translation>
    </message>
    <message>
        <source>OUT</source>
        <extracomment>What the value of --output stands for in the help: a file.</extracomment>
        <translation>SORTIE</translation>
    </message>
    <message>
        <source>the file the passes write; for several files, each one&apos;s own: OUT&apos;s name, a hyphen and the file&apos;s name, with OUT&apos;s extension</source>
        <translation>le fichier écrit par les passes ; pour plusieurs fichiers, un par fichier : le nom de SORTIE, un tiret et le nom du fichier, avec l&apos;extension de SORTIE</translation>
    </message>
    <message>
        <source>the length, the audio tracks (copied as they are unless --audio gives bitrates), the subtitles and attachments the container keeps, the picture size and frame rate; given several times, the files share the target at equal bits per pixel</source>
        <translation>la durée, les pistes audio (copiées telles quelles sauf si --audio donne des bitrates), les sous-titres et pièces jointes que le conteneur garde, la taille de l&apos;image et la fréquence d&apos;images (si l&apos;option est donnée plusieurs fois, les fichiers se partagent la cible à bits par pixel égaux)</translation>
    </message>
    <message>
        <source>%1 %2 names a folder: give the file that %3 writes</source>
        <extracomment>%1 and %3 are options, %2 the name given, quoted.</extracomment>
        <translation>%1 %2 désigne un dossier : indiquez le fichier que %3 écrit</translation>
    </message>
    <message>
        <source>%1 %2 is the file that %3 reads: the passes would overwrite it while they read it</source>
        <extracomment>%1 and %3 are options, %2 the name given, quoted.</extracomment>
        <translation>%1 %2 est le fichier que %3 lit : les passes l&apos;écraseraient pendant qu&apos;elles le lisent</translation>
    </message>
</context>
<context>
    <name>FitSheet</name>
    <message>
        <source>AVI: a chunk header and an idx1 entry a frame and audio block</source>
        <translation>AVI : un en-tête de chunk et une entrée idx1 par image et par bloc audio</translation>
    </message>
    <message>
        <source>AVI (OpenDML): a chunk header and an ix## entry a frame and audio block</source>
        <translation>AVI (OpenDML) : un en-tête de chunk et une entrée ix## par image et par bloc audio</translation>
    </message>
    <message>
        <source>Matroska: a SimpleBlock a frame and audio block, clusters, cues</source>
        <translation>Matroska : un SimpleBlock par image et par bloc audio, clusters, cues</translation>
    </message>
    <message>
        <source>WebM: a SimpleBlock a frame and audio block, clusters, cues</source>
        <translation>WebM : un SimpleBlock par image et par bloc audio, clusters, cues</translation>
    </message>
    <message>
        <source>MP4: sample tables without B-frames</source>
        <translation>MP4 : tables d&apos;échantillons sans B-frames</translation>
    </message>
    <message>
        <source>MP4: sample tables with B-frames</source>
        <translation>MP4 : tables d&apos;échantillons avec B-frames</translation>
    </message>
    <message>
        <source>MPEG-TS: 188-byte packets, a PES packet a frame, tables</source>
        <translation>MPEG-TS : paquets de 188 octets, un paquet PES par image, tables</translation>
    </message>
    <message>
        <source>too low</source>
        <translation>trop bas</translation>
    </message>
    <message>
        <source>poor</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>fair</source>
        <translation>correct</translation>
    </message>
    <message>
        <source>good</source>
        <translation>bon</translation>
    </message>
    <message>
        <source>excellent</source>
        <translation>excellent</translation>
    </message>
    <message>
        <source>bytes</source>
        <translation>octets</translation>
    </message>
    <message>
        <source>Headers: %1 × %2 bytes a file</source>
        <translation>En-têtes : %1 × %2 octets par fichier</translation>
    </message>
    <message>
        <source>Video frames: %1 × %2 bytes</source>
        <translation>Images vidéo : %1 × %2 octets</translation>
    </message>
    <message>
        <source>Audio track %1 headers: %2 × %3 bytes a file</source>
        <translation>En-têtes de la piste audio %1 : %2 × %3 octets par fichier</translation>
    </message>
    <message>
        <source>Audio track %1 blocks: %2 × %3 bytes</source>
        <translation>Blocs de la piste audio %1 : %2 × %3 octets</translation>
    </message>
    <message>
        <source>Audio track %1 chunks: %2 × %3 bytes</source>
        <translation>Chunks de la piste audio %1 : %2 × %3 octets</translation>
    </message>
    <message>
        <source>Audio track %1 PES packets: %2 × %3 bytes</source>
        <translation>Paquets PES de la piste audio %1 : %2 × %3 octets</translation>
    </message>
    <message>
        <source>Clusters and cues: %1 s × %2 bytes</source>
        <translation>Clusters et cues : %1 s × %2 octets</translation>
    </message>
    <message>
        <source>Further RIFF lists: %1 × %2 bytes</source>
        <translation>Listes RIFF supplémentaires : %1 × %2 octets</translation>
    </message>
    <message>
        <source>Old index of the first GiB: %1 chunks × %2 bytes</source>
        <translation>Ancien index du premier GiB : %1 chunks × %2 octets</translation>
    </message>
    <message>
        <source>Packet headers: %1 bytes carried × %2</source>
        <translation>En-têtes de paquets : %1 octets transportés × %2</translation>
    </message>
    <message>
        <source>Tables: %1 s × %2 bytes</source>
        <translation>Tables : %1 s × %2 octets</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Frames: %1 s × %2 frames/s</source>
        <translation>Images : %1 s × %2 frames/s</translation>
    </message>
    <message>
        <source>Audio track %1, copied</source>
        <translation>Piste audio %1, copiée</translation>
    </message>
    <message>
        <source>Audio track %1: %2 kbit/s × %3 s ÷ 8</source>
        <translation>Piste audio %1 : %2 kbit/s × %3 s ÷ 8</translation>
    </message>
    <message>
        <source>Subtitles and attachments</source>
        <translation>Sous-titres et pièces jointes</translation>
    </message>
    <message>
        <source>Container overhead</source>
        <translation>Surcoût du conteneur</translation>
    </message>
    <message>
        <source>Left for the video</source>
        <translation>Reste pour la vidéo</translation>
    </message>
    <message>
        <source>Video bitrate: %1 bytes × 8 ÷ %2 s, whole bits</source>
        <translation>Bitrate vidéo : %1 octets × 8 ÷ %2 s, en bits entiers</translation>
    </message>
    <message>
        <source>Bits per pixel: %1 bits/s ÷ (%2 × %3 × %4 frames/s)</source>
        <translation>Bits par pixel : %1 bits/s ÷ (%2 × %3 × %4 frames/s)</translation>
    </message>
    <message>
        <source>The target must be above 0 bytes and at most %1 PiB.</source>
        <translation>La cible doit dépasser 0 octet et valoir au plus %1 PiB.</translation>
    </message>
    <message>
        <source>The target must be from 1 to %1 parts.</source>
        <translation>La cible doit compter de 1 à %1 parties.</translation>
    </message>
    <message>
        <source>There is no video to fit.</source>
        <translation>Il n&apos;y a aucune vidéo à ajuster.</translation>
    </message>
    <message>
        <source>A video&apos;s length must be above 0 s and at most %1 s.</source>
        <translation>La durée d&apos;une vidéo doit dépasser 0 s et valoir au plus %1 s.</translation>
    </message>
    <message>
        <source>The audio, subtitles and container overhead need %1 MB of the %2 MB usable: no room is left for the video.</source>
        <translation>L&apos;audio, les sous-titres et le surcoût du conteneur demandent %1 MB sur les %2 MB utilisables : il ne reste aucune place pour la vidéo.</translation>
    </message>
    <message>
        <source>The video would get %1 bits per pixel, below the %2 at which %3 gives a watchable picture: it does not fit.</source>
        <translation>La vidéo aurait %1 bits par pixel, moins que les %2 à partir desquels %3 donne une image regardable : elle ne tient pas.</translation>
    </message>
    <message>
        <source>The video would get %1 kbit/s, below the %2 kbit/s at which an encoder holds its bitrate: it does not fit.</source>
        <translation>La vidéo aurait %1 kbit/s, moins que les %2 kbit/s à partir desquels un encodeur tient son bitrate : elle ne tient pas.</translation>
    </message>
    <message>
        <source>video</source>
        <translation>vidéo</translation>
    </message>
    <message>
        <source>audio</source>
        <translation>audio</translation>
    </message>
    <message>
        <source>audio track %1</source>
        <translation>piste audio %1</translation>
    </message>
    <message>
        <source>subtitles and attachments</source>
        <translation>sous-titres et pièces jointes</translation>
    </message>
    <message>
        <source>container overhead</source>
        <translation>surcoût du conteneur</translation>
    </message>
    <message>
        <source>safety margin</source>
        <translation>marge de sécurité</translation>
    </message>
    <message>
        <source>Fit to size</source>
        <translation>Ajustement à la taille</translation>
    </message>
    <message>
        <source>Units: 1 MB = %1 bytes, 1 kbit/s = %2 bits a second; the rating is a guide.</source>
        <translation>Unités : 1 MB = %1 octets, 1 kbit/s = %2 bits par seconde ; l&apos;évaluation est indicative.</translation>
    </message>
    <message>
        <source>Target: %1 × %2 bytes</source>
        <translation>Cible : %1 × %2 octets</translation>
    </message>
    <message>
        <source>− safety margin of %1 %</source>
        <translation>− marge de sécurité de %1 %</translation>
    </message>
    <message>
        <source>Usable</source>
        <translation>Utilisable</translation>
    </message>
    <message>
        <source>Container overhead model: %1</source>
        <translation>Modèle de surcoût du conteneur : %1</translation>
    </message>
    <message>
        <source>Video %1</source>
        <translation>Vidéo %1</translation>
    </message>
    <message>
        <source>All the videos&apos; output</source>
        <translation>Sortie de toutes les vidéos</translation>
    </message>
    <message>
        <source>Rating for %1, a guide</source>
        <translation>Évaluation pour %1, à titre indicatif</translation>
    </message>
    <message>
        <source>the target</source>
        <extracomment>Follows &quot;of&quot; in the bar&apos;s legend: &quot;of the 737.3 MB of the target&quot;.</extracomment>
        <translation>de la cible</translation>
    </message>
    <message>
        <source>Second try</source>
        <translation>Second essai</translation>
    </message>
    <message>
        <source>Planned output</source>
        <translation>Sortie prévue</translation>
    </message>
    <message>
        <source>First encode came out at</source>
        <translation>Taille du premier encodage</translation>
    </message>
    <message>
        <source>Missed by</source>
        <translation>Écart</translation>
    </message>
    <message>
        <source>Planned video</source>
        <translation>Vidéo prévue</translation>
    </message>
    <message>
        <source>Scale: planned video ÷ (planned video + miss)</source>
        <translation>Facteur : vidéo prévue ÷ (vidéo prévue + écart)</translation>
    </message>
    <message>
        <source>Video bitrate: %1 kbit/s × the scale, whole bits</source>
        <translation>Bitrate vidéo : %1 kbit/s × le facteur, en bits entiers</translation>
    </message>
    <message>
        <source>The fit gave no bitrate to correct.</source>
        <translation>L&apos;ajustement n&apos;a donné aucun bitrate à corriger.</translation>
    </message>
    <message>
        <source>The first encode&apos;s size must be above 0 bytes.</source>
        <translation>La taille du premier encodage doit dépasser 0 octet.</translation>
    </message>
    <message>
        <source>The first encode, %1 bytes, is no more than its audio, subtitles and overhead alone (%2 bytes): it is not an encode of this fit.</source>
        <translation>Le premier encodage, %1 octets, ne dépasse pas ses seuls audio, sous-titres et surcoût (%2 octets) : ce n&apos;est pas un encodage de cet ajustement.</translation>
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
        <translation>Brevolt : Espace disque</translation>
    </message>
    <message>
        <source>Hard Disk Space Required (MB)</source>
        <comment>Result</comment>
        <translation>Espace disque nécessaire (MB)</translation>
    </message>
    <message>
        <source>Hard Disk Space Required (MB) :</source>
        <comment>ResultCaption</comment>
        <translation>Espace disque nécessaire (MB) :</translation>
    </message>
    <message>
        <source>Label3</source>
        <comment>Result</comment>
        <translation>Label3</translation>
    </message>
    <message>
        <source>Movie Length</source>
        <comment>MLength</comment>
        <translation>Durée du film</translation>
    </message>
    <message>
        <source>Movie Length</source>
        <comment>MLengthF</comment>
        <translation>Durée du film</translation>
    </message>
    <message>
        <source>Other (kbps):</source>
        <comment>Audio</comment>
        <translation>Autre (kbps) :</translation>
    </message>
    <message>
        <source>Other audio bitrate (kbps)</source>
        <comment>OtherAudioCaption</comment>
        <translation>Autre bitrate audio (kbps)</translation>
    </message>
    <message>
        <source>Size (MB)</source>
        <comment>Video</comment>
        <translation>Taille (MB)</translation>
    </message>
    <message>
        <source>Video</source>
        <comment>VideoF</comment>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>Video bitrate (kbps)</source>
        <comment>Video1</comment>
        <translation>Bitrate vidéo (kbps)</translation>
    </message>
    <message>
        <source>Video size (MB)</source>
        <comment>Video2</comment>
        <translation>Taille vidéo (MB)</translation>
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
        <translation>La durée du film n&apos;est pas supérieure à 0 : aucun espace n&apos;est affiché.</translation>
    </message>
</context>
<context>
    <name>HDSpaceCommand</name>
    <message>
        <source>the hard-disk space in MB of the video and audio files of a conversion</source>
        <translation>l&apos;espace disque en MB des fichiers vidéo et audio d&apos;une conversion</translation>
    </message>
    <message>
        <source>MIN</source>
        <extracomment>What the value of --length stands for in the help: minutes.</extracomment>
        <translation>MIN</translation>
    </message>
    <message>
        <source>the movie length in minutes</source>
        <translation>la durée du film en minutes</translation>
    </message>
    <message>
        <source>the video bitrate in kbps</source>
        <translation>le bitrate vidéo en kbps</translation>
    </message>
    <message>
        <source>the video size in MB instead of its bitrate</source>
        <translation>la taille de la vidéo en MB au lieu de son bitrate</translation>
    </message>
    <message>
        <source>AUDIO</source>
        <translation>AUDIO</translation>
    </message>
    <message>
        <source>%1 (WAV 44.1 kHz), %2 (WAV 48 kHz) or the bitrate in kbps of other audio, %3</source>
        <extracomment>What --audio accepts: %1 and %2 are written as they are typed, %3 is the range of the bitrate (&quot;from 0 to 100&quot;).</extracomment>
        <translation>%1 (WAV 44.1 kHz), %2 (WAV 48 kHz) ou le bitrate en kbps d&apos;un autre audio, %3</translation>
    </message>
    <message>
        <source>the movie length</source>
        <translation>la durée du film</translation>
    </message>
</context>
<context>
    <name>HDSpaceSheet</name>
    <message>
        <source>Audio, WAV %1 kHz: %2 bytes/s ÷ %3</source>
        <translation>Audio, WAV %1 kHz : %2 octets/s ÷ %3</translation>
    </message>
    <message>
        <source>Audio, other: %1 kbps ÷ 8</source>
        <translation>Audio, autre : %1 kbps ÷ 8</translation>
    </message>
    <message>
        <source>Hard-disk space</source>
        <translation>Espace disque</translation>
    </message>
    <message>
        <source>Video: %1 kbps × 60 × %2 min ÷ 8 ÷ %3</source>
        <translation>Vidéo : %1 kbps × 60 × %2 min ÷ 8 ÷ %3</translation>
    </message>
    <message>
        <source>Video: its size</source>
        <translation>Vidéo : sa taille</translation>
    </message>
    <message>
        <source>Audio: %1 KB/s × %2 s ÷ %3</source>
        <translation>Audio : %1 KB/s × %2 s ÷ %3</translation>
    </message>
    <message>
        <source>Video and audio</source>
        <translation>Vidéo et audio</translation>
    </message>
    <message>
        <source>video</source>
        <translation>vidéo</translation>
    </message>
    <message>
        <source>audio</source>
        <translation>audio</translation>
    </message>
    <message>
        <source>The space, %1 MB, is less than one half and rounds to nothing.</source>
        <translation>L&apos;espace, %1 MB, est inférieur à un demi et s&apos;arrondit à zéro.</translation>
    </message>
    <message>
        <source>The video and the audio need no space.</source>
        <translation>La vidéo et l&apos;audio ne demandent aucun espace.</translation>
    </message>
</context>
<context>
    <name>InterleavingWord</name>
    <message>
        <source>ON</source>
        <extracomment>The Interleaving indicator: an interleave overhead is counted.</extracomment>
        <translation>ACTIF</translation>
    </message>
    <message>
        <source>OFF</source>
        <extracomment>The Interleaving indicator: no interleave overhead is counted.</extracomment>
        <translation>INACTIF</translation>
    </message>
</context>
<context>
    <name>LengthSheet</name>
    <message>
        <source>Length</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Units: 1 h = 60 min, 1 min = 60 s; frames at %1 frames/s.</source>
        <translation>Unités : 1 h = 60 min, 1 min = 60 s ; images à %1 frames/s.</translation>
    </message>
    <message>
        <source>whole frames</source>
        <translation>images entières</translation>
    </message>
    <message>
        <source>%1 frames ÷ %2 frames/s</source>
        <translation>%1 images ÷ %2 frames/s</translation>
    </message>
    <message>
        <source>%1:%2:%3, %4 min, %5 frames</source>
        <translation>%1:%2:%3, %4 min, %5 images</translation>
    </message>
</context>
<context>
    <name>MainProg</name>
    <message>
        <source>AVI Splitting Calc</source>
        <comment>AVISplitC</comment>
        <translation>Découpage AVI</translation>
    </message>
    <message>
        <source>About...</source>
        <comment>About</comment>
        <translation>À propos...</translation>
    </message>
    <message>
        <source>Audio Bitrate Calc</source>
        <comment>AudioBC</comment>
        <translation>Bitrate audio</translation>
    </message>
    <message>
        <source>Brevolt</source>
        <comment>TitleImage</comment>
        <translation>Brevolt</translation>
    </message>
    <message>
        <source>Brevolt (release 4)</source>
        <translation>Brevolt (version 4)</translation>
    </message>
    <message>
        <source>Calculate the DivX ;-) Low-Motion bitrate based on movie length and target size.</source>
        <comment>VideoBCLabel</comment>
        <translation>Calcule le bitrate DivX ;-) Low-Motion selon la durée du film et la taille visée.</translation>
    </message>
    <message>
        <source>Calculate the optimal MP3/WMA bitrate after encoding the video.</source>
        <comment>AudioBCLabel</comment>
        <translation>Calcule le bitrate MP3/WMA optimal une fois la vidéo encodée.</translation>
    </message>
    <message>
        <source>Calculate the space for the AVI and WAV or AC3 files produced by DVD2Mpeg or Flask.</source>
        <comment>HDCLabel</comment>
        <translation>Calcule l&apos;espace des fichiers AVI et WAV ou AC3 produits par DVD2Mpeg ou Flask.</translation>
    </message>
    <message>
        <source>Calculate which frames to delete for spliting the AVI to 2 or 3 parts.</source>
        <comment>AVISplitCLabel</comment>
        <translation>Calcule les images à supprimer pour découper l&apos;AVI en 2 ou 3 parties.</translation>
    </message>
    <message>
        <source>Calculators</source>
        <comment>Calculators</comment>
        <translation>Calculateurs</translation>
    </message>
    <message>
        <source>Extra</source>
        <comment>ExtraFrame</comment>
        <translation>Divers</translation>
    </message>
    <message>
        <source>HD Space Calc</source>
        <comment>HDC</comment>
        <translation>Espace disque</translation>
    </message>
    <message>
        <source>Load Defaults</source>
        <comment>Defaults</comment>
        <translation>Valeurs par défaut</translation>
    </message>
    <message>
        <source>Quick Converter</source>
        <comment>QuickCon</comment>
        <translation>Conversion rapide</translation>
    </message>
    <message>
        <source>Quindel&apos;s Website</source>
        <comment>Webs</comment>
        <translation>Site de Quindel</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <comment>SaveSettings</comment>
        <translation>Enregistrer les réglages</translation>
    </message>
    <message>
        <source>Save Settings On Exit</source>
        <comment>SaveOnExit</comment>
        <translation>Enregistrer à la sortie</translation>
    </message>
    <message>
        <source>Video Bitrate Calc</source>
        <comment>VideoBC</comment>
        <translation>Bitrate vidéo</translation>
    </message>
    <message>
        <source>Video bitrate, space, audio, splitting and conversions</source>
        <comment>SubtitleImage</comment>
        <translation>Bitrate vidéo, espace, audio, découpage et conversions</translation>
    </message>
    <message>
        <source>Windows Calculator</source>
        <comment>WinCalc</comment>
        <translation>Calculatrice Windows</translation>
    </message>
    <message>
        <source>No desktop calculator is installed: looked for %1 and %2.</source>
        <extracomment>%1 is the list of the programs looked for but the last, %2 the last.</extracomment>
        <translation>Aucune calculatrice de bureau n&apos;est installée : %1 et %2 ont été recherchés.</translation>
    </message>
    <message>
        <source>%1.%2 is disabled: its window %3 is not registered</source>
        <extracomment>%1.%2 names the window and its button, %3 the button&apos;s window.</extracomment>
        <translation>%1.%2 est désactivé : sa fenêtre %3 n&apos;est pas enregistrée</translation>
    </message>
    <message>
        <source>Calculate the video bitrate that fits MKV, MP4, WebM or AVI to a disc, stick or upload limit.</source>
        <comment>FitCLabel</comment>
        <translation>Calcule le bitrate qui ajuste MKV, MP4, WebM ou AVI à un disque, une clé ou une limite d&apos;envoi.</translation>
    </message>
    <message>
        <source>Fit to Size</source>
        <comment>FitC</comment>
        <translation>Ajuster à la taille</translation>
    </message>
</context>
<context>
    <name>MediaOpener</name>
    <message>
        <source>Open Media File…</source>
        <translation>Ouvrir un fichier média…</translation>
    </message>
    <message>
        <source>Open Media File</source>
        <translation>Ouvrir un fichier média</translation>
    </message>
    <message>
        <source>Media files (%1)</source>
        <extracomment>%1 is the list of file name patterns: *.avi *.mkv …</extracomment>
        <translation>Fichiers média (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Reading %1…</source>
        <extracomment>%1 is the file&apos;s name.</extracomment>
        <translation>Lecture de %1…</translation>
    </message>
</context>
<context>
    <name>MediaProbe</name>
    <message>
        <source>Reading %1 took longer than %2 s: brevolt-calc was stopped and nothing was changed.</source>
        <extracomment>%1 is the file&apos;s name, %2 the seconds it may take.</extracomment>
        <translation>La lecture de %1 a duré plus de %2 s : brevolt-calc a été arrêté et rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>brevolt-calc, which reads media files, is not beside this program (%1): no file can be opened.</source>
        <extracomment>%1 is where brevolt-calc was looked for.</extracomment>
        <translation>brevolt-calc, qui lit les fichiers média, ne se trouve pas à côté de ce programme (%1) : aucun fichier ne peut être ouvert.</translation>
    </message>
    <message>
        <source>brevolt-calc&apos;s answer about %1 was longer than %2 MB: it was stopped and nothing was changed.</source>
        <extracomment>%1 is the file&apos;s name, %2 the most MB an answer may take.</extracomment>
        <translation>La réponse de brevolt-calc sur %1 dépassait %2 MB : brevolt-calc a été arrêté et rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>brevolt-calc could not be started to read %1: %2. Nothing was changed.</source>
        <extracomment>%1 is the file&apos;s name, %2 the system&apos;s reason.</extracomment>
        <translation>brevolt-calc n&apos;a pas pu être lancé pour lire %1 : %2. Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>brevolt-calc stopped before it had read %1: nothing was changed.</source>
        <extracomment>%1 is the file&apos;s name.</extracomment>
        <translation>brevolt-calc s&apos;est arrêté avant d&apos;avoir lu %1 : rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>brevolt-calc could not read %1 (exit status %2): nothing was changed.</source>
        <extracomment>%1 is the file&apos;s name, %2 brevolt-calc&apos;s exit status.</extracomment>
        <translation>brevolt-calc n&apos;a pas pu lire %1 (code de sortie %2) : rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>brevolt-calc&apos;s answer about %1 could not be read: nothing was changed.</source>
        <extracomment>%1 is the file&apos;s name.</extracomment>
        <translation>La réponse de brevolt-calc sur %1 n&apos;a pas pu être lue : rien n&apos;a été modifié.</translation>
    </message>
</context>
<context>
    <name>MediaReader</name>
    <message>
        <source>reading media files needs %1, which cannot be started: %2</source>
        <extracomment>%1 is the program that reads media files, quoted; %2 the system&apos;s reason (&quot;No such file or directory&quot;).</extracomment>
        <translation>la lecture des fichiers média nécessite %1, qui ne peut pas être lancé : %2</translation>
    </message>
</context>
<context>
    <name>ProbeCommand</name>
    <message>
        <source>File: %1</source>
        <translation>Fichier : %1</translation>
    </message>
    <message>
        <source>Size: %1 bytes (%2 MB)</source>
        <extracomment>%1 is the size in bytes, %2 the same in MB.</extracomment>
        <translation>Taille : %1 octets (%2 MB)</translation>
    </message>
    <message>
        <source>Duration: %1 s (%2), the video&apos;s</source>
        <extracomment>%1 is the duration in seconds, %2 the same as hours:minutes:seconds.</extracomment>
        <translation>Durée : %1 s (%2), celle de la vidéo</translation>
    </message>
    <message>
        <source>Duration: %1 s (%2), the file&apos;s</source>
        <translation>Durée : %1 s (%2), celle du fichier</translation>
    </message>
    <message>
        <source>Video: %1, %2 × %3 pixels, %4 frames/s (%5)</source>
        <extracomment>%1 is the codec&apos;s name, %2 × %3 the picture&apos;s size, %4 the frame rate and %5 the same as a fraction (&quot;24000/1001&quot;).</extracomment>
        <translation>Vidéo : %1, %2 × %3 pixels, %4 frames/s (%5)</translation>
    </message>
    <message>
        <source>Frames: %1, keyframes: %2</source>
        <translation>Images : %1, images clés : %2</translation>
    </message>
    <message>
        <source>Video: none</source>
        <translation>Vidéo : aucune</translation>
    </message>
    <message>
        <source>Audio track %1: %2, %3 Hz, channels: %4, %5 kbps (%6 bits/s), %7 bytes</source>
        <extracomment>%1 is the track&apos;s number, %2 its codec, %3 its sample rate, %4 its channels, %5 its bitrate in kbps (1024 bits per second), %6 the same in bits per second, %7 its size.</extracomment>
        <translation>Piste audio %1 : %2, %3 Hz, canaux : %4, %5 kbps (%6 bits/s), %7 octets</translation>
    </message>
    <message>
        <source>Subtitle track %1: %2, %3 bytes</source>
        <extracomment>%1 is the track&apos;s number, %2 its codec, %3 its size.</extracomment>
        <translation>Piste de sous-titres %1 : %2, %3 octets</translation>
    </message>
    <message>
        <source>Attachments: %1 bytes</source>
        <translation>Pièces jointes : %1 octets</translation>
    </message>
    <message>
        <source>Keyframe %1: frame %2 at %3 s, from byte %4</source>
        <extracomment>%1 is the keyframe&apos;s number, %2 its frame, %3 its time in seconds, %4 the byte offset where it starts in the file.</extracomment>
        <translation>Image clé %1 : image %2 à %3 s, à partir de l&apos;octet %4</translation>
    </message>
    <message>
        <source>Exit status: %1 when the file&apos;s facts are printed, also those of a file cut short, %2 when the file is refused or cannot be read.</source>
        <translation>Code de sortie : %1 si les informations du fichier sont affichées, même celles d&apos;un fichier tronqué, %2 si le fichier est refusé ou illisible.</translation>
    </message>
    <message>
        <source>%1 reads one file, and %2 is a second</source>
        <extracomment>%1 is the command, %2 the second file given, quoted.</extracomment>
        <translation>%1 lit un seul fichier, et %2 en est un deuxième</translation>
    </message>
    <message>
        <source>what a media file holds: its size, duration, video, audio tracks, subtitles and keyframes</source>
        <translation>le contenu d&apos;un fichier média : taille, durée, vidéo, pistes audio, sous-titres et images clés</translation>
    </message>
    <message>
        <source>Usage: brevolt-calc %1 FILE [OPTIONS]</source>
        <extracomment>%1 is the command, as it is typed.</extracomment>
        <translation>Utilisation : brevolt-calc %1 FICHIER [OPTIONS]</translation>
    </message>
    <message>
        <source>Prints what a media file holds, read with FFmpeg&apos;s libraries from the file&apos;s index where it has one, without decoding.</source>
        <translation>Affiche le contenu d&apos;un fichier média, lu avec les bibliothèques de FFmpeg à partir de l&apos;index du fichier s&apos;il en a un, sans décodage.</translation>
    </message>
    <message>
        <source>also list each keyframe: its frame and the byte where it starts</source>
        <translation>liste aussi chaque image clé : son image et l&apos;octet où elle commence</translation>
    </message>
    <message>
        <source>print the facts as one JSON object, with a point and no grouping</source>
        <translation>affiche les informations en un seul objet JSON, avec un point et sans séparateur de milliers</translation>
    </message>
    <message>
        <source>A file cut short is read as far as it goes: its facts are those of what it holds, and a warning on standard error says where it ends.</source>
        <translation>Un fichier tronqué est lu aussi loin que possible : ses informations sont celles de ce qu&apos;il contient, et un avertissement sur la sortie d&apos;erreur standard indique où il s&apos;arrête.</translation>
    </message>
    <message>
        <source>%1 needs the file to read</source>
        <translation>%1 attend le fichier à lire</translation>
    </message>
    <message>
        <source>%1 is a folder, not a media file</source>
        <translation>%1 est un dossier, pas un fichier média</translation>
    </message>
    <message>
        <source>%1 is a pipe, not a file: reading it could wait for ever</source>
        <translation>%1 est un tube, pas un fichier : sa lecture pourrait attendre indéfiniment</translation>
    </message>
    <message>
        <source>%1 is a device, not a file</source>
        <translation>%1 est un périphérique, pas un fichier</translation>
    </message>
    <message>
        <source>%1 is a socket, not a file</source>
        <translation>%1 est un socket, pas un fichier</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <extracomment>%1 is the file, %2 the system&apos;s reason (&quot;Permission denied&quot;).</extracomment>
        <translation>%1 ne peut pas être lu : %2</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <translation>%1 est vide</translation>
    </message>
    <message>
        <source>%1 is not a media file that FFmpeg can read</source>
        <translation>%1 n&apos;est pas un fichier média lisible par FFmpeg</translation>
    </message>
    <message>
        <source>%1 holds no video, audio or subtitles</source>
        <translation>%1 ne contient ni vidéo, ni audio, ni sous-titres</translation>
    </message>
    <message>
        <source>%1 does not say how long it lasts: none of its streams has a duration</source>
        <translation>%1 n&apos;indique pas sa durée : aucun de ses flux n&apos;a de durée</translation>
    </message>
    <message>
        <source>%1 ends before anything in it can be read, though its header gives it %2 s</source>
        <extracomment>%1 is the file, %2 the seconds its header gives it.</extracomment>
        <translation>%1 s&apos;arrête avant que quoi que ce soit puisse y être lu, alors que son en-tête lui donne %2 s</translation>
    </message>
    <message>
        <source>reading %1 took longer than %2 s</source>
        <translation>la lecture de %1 a duré plus de %2 s</translation>
    </message>
    <message>
        <source>FFmpeg could not read %1: %2</source>
        <extracomment>%1 is the file, %2 FFmpeg&apos;s words, in English.</extracomment>
        <translation>FFmpeg n&apos;a pas pu lire %1 : %2</translation>
    </message>
    <message>
        <source>%1 ends after %2 of its %3 s: the facts shown are those of what it holds</source>
        <extracomment>%1 is the file, %2 the seconds it holds, %3 the seconds its header gives.</extracomment>
        <translation>%1 s&apos;arrête après %2 de ses %3 s : les informations affichées sont celles de ce qu&apos;il contient</translation>
    </message>
</context>
<context>
    <name>QtPlatform</name>
    <message>
        <source>&amp;Quit Without Saving</source>
        <translation>&amp;Quitter sans enregistrer</translation>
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
        <translation>Brevolt : Conversion rapide</translation>
    </message>
    <message>
        <source>Bytes / KB&apos;s / MB&apos;s / GB&apos;s</source>
        <comment>SizeFrame</comment>
        <translation>Octets / KB / MB / GB</translation>
    </message>
    <message>
        <source>Frames</source>
        <comment>Frames</comment>
        <translation>Images</translation>
    </message>
    <message>
        <source>Frames</source>
        <comment>FramesUnit</comment>
        <translation>Images</translation>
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
        <translation>Heures</translation>
    </message>
    <message>
        <source>Hr:Min:Sec</source>
        <comment>TimeCaption</comment>
        <translation>h:min:s</translation>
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
        <translation>Durée (min)</translation>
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
        <translation>Minutes</translation>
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
        <translation>Secondes</translation>
    </message>
    <message>
        <source>Time / Frames</source>
        <comment>TimeFrame</comment>
        <translation>Durée / Images</translation>
    </message>
    <message>
        <source>min</source>
        <comment>MinUnit</comment>
        <translation>min</translation>
    </message>
    <message>
        <source>A size field was emptied: the others show 0 until a size is typed.</source>
        <translation>Un champ de taille a été vidé : les autres affichent 0 jusqu&apos;à ce qu&apos;une taille soit saisie.</translation>
    </message>
</context>
<context>
    <name>RunCalc</name>
    <message>
        <source>Exit status: %1 when a result is shown, %2 when none is (the working says why), %3 when the input is refused.</source>
        <translation>Code de sortie : %1 si un résultat est affiché, %2 si aucun ne l&apos;est (le détail du calcul dit pourquoi), %3 si l&apos;entrée est refusée.</translation>
    </message>
    <message>
        <source>Usage: brevolt-calc COMMAND [OPTIONS]</source>
        <translation>Utilisation : brevolt-calc COMMANDE [OPTIONS]</translation>
    </message>
    <message>
        <source>The calculations of Brevolt&apos;s windows, with their working.</source>
        <translation>Les calculs des fenêtres de Brevolt, avec leur détail.</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Commandes :</translation>
    </message>
    <message>
        <source>brevolt-calc COMMAND %1 (or %2, or brevolt-calc %3 COMMAND) lists a command&apos;s options; brevolt-calc %4 prints the version.</source>
        <extracomment>%1, %2 and %4 are options and %3 the command that prints a command&apos;s help, as they are typed.</extracomment>
        <translation>brevolt-calc COMMANDE %1 (ou %2, ou brevolt-calc %3 COMMANDE) liste les options d&apos;une commande ; brevolt-calc %4 affiche la version.</translation>
    </message>
    <message>
        <source>Usage: brevolt-calc %1 [OPTIONS]</source>
        <extracomment>%1 is the command, as it is typed.</extracomment>
        <translation>Utilisation : brevolt-calc %1 [OPTIONS]</translation>
    </message>
    <message>
        <source>Computes %1, as the window does, and prints its working.</source>
        <extracomment>%1 is what the command computes (&quot;the video bitrate in kbps that …&quot;).</extracomment>
        <translation>Calcule %1, comme la fenêtre, et affiche le détail du calcul.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Options :</translation>
    </message>
    <message>
        <source>%1 (default %2)</source>
        <extracomment>What an option accepts, then the value it takes when it is not given.</extracomment>
        <translation>%1 (par défaut : %2)</translation>
    </message>
    <message>
        <source>print only the result, as the window rounds it, with a point and no grouping</source>
        <translation>affiche seulement le résultat, arrondi comme dans la fenêtre, avec un point et sans séparateur de milliers</translation>
    </message>
    <message>
        <source>print the inputs, the results unrounded and as shown, and the working, with a point and no grouping</source>
        <translation>affiche les entrées, les résultats non arrondis et tels qu&apos;affichés, et le détail du calcul, avec un point et sans séparateur de milliers</translation>
    </message>
    <message>
        <source>print this help (also %1)</source>
        <extracomment>%1 is the short form of --help.</extracomment>
        <translation>affiche cette aide (aussi %1)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A refusal on standard error: %1 is the program or the program and its command, %2 why.</extracomment>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>%1 takes no argument</source>
        <translation>%1 ne prend pas d&apos;argument</translation>
    </message>
    <message>
        <source>%1 takes one command</source>
        <translation>%1 prend une seule commande</translation>
    </message>
    <message>
        <source>%1, read from a media file as %2 reads it; an option given as well wins</source>
        <extracomment>%1 is what the file answers (&quot;the movie length&quot;), %2 the command that reads files, as it is typed.</extracomment>
        <translation>%1, d&apos;après un fichier média lu comme le fait %2 ; une option donnée en plus l&apos;emporte</translation>
    </message>
    <message>
        <source>unknown command %1; the commands are %2, %3, %4, %5, %6, %7 and %8</source>
        <extracomment>%1 is the command given, quoted; %2 to %8 the commands, as they are typed.</extracomment>
        <translation>commande inconnue %1 ; les commandes sont %2, %3, %4, %5, %6, %7 et %8</translation>
    </message>
</context>
<context>
    <name>SettingsMessages</name>
    <message>
        <source>The settings could not be saved in %1: it was saved.</source>
        <translation>Les paramètres n&apos;ont pas pu être enregistrés dans %1 : le fichier a été enregistré.</translation>
    </message>
    <message>
        <source>The settings could not be saved in %1: that name belongs to something other than a file.</source>
        <translation>Les paramètres n&apos;ont pas pu être enregistrés dans %1 : ce nom désigne autre chose qu&apos;un fichier.</translation>
    </message>
    <message>
        <source>The settings could not be saved in %1: the file is read-only.</source>
        <translation>Les paramètres n&apos;ont pas pu être enregistrés dans %1 : le fichier est en lecture seule.</translation>
    </message>
    <message>
        <source>The settings could not be saved in %1: another copy of Brevolt kept saving in the same folder.</source>
        <translation>Les paramètres n&apos;ont pas pu être enregistrés dans %1 : une autre instance de Brevolt enregistrait sans cesse dans le même dossier.</translation>
    </message>
    <message>
        <source>The settings could not be saved in %1: a folder or other item named %2 is in the way.</source>
        <extracomment>%2 is the temporary file&apos;s name, beside the settings file.</extracomment>
        <translation>Les paramètres n&apos;ont pas pu être enregistrés dans %1 : un dossier ou un autre élément nommé %2 occupe la place.</translation>
    </message>
    <message>
        <source>The settings could not be saved in %1: the file there could not first be kept as %2 (%3), so it is left as it is.</source>
        <extracomment>%2 is the backup&apos;s name, %3 the system&apos;s error.</extracomment>
        <translation>Les paramètres n&apos;ont pas pu être enregistrés dans %1 : le fichier existant n&apos;a pas pu d&apos;abord être conservé sous %2 (%3), il est donc laissé tel quel.</translation>
    </message>
    <message>
        <source>The settings could not be saved in %1: %2.</source>
        <extracomment>%2 is the system&apos;s error.</extracomment>
        <translation>Les paramètres n&apos;ont pas pu être enregistrés dans %1 : %2.</translation>
    </message>
    <message>
        <source>%1 does not hold 25 settings and could not be kept as %2 (that name belongs to something other than a file): the defaults are in use, and the file is replaced only once it has been kept.</source>
        <translation>%1 ne contient pas 25 paramètres et n&apos;a pas pu être conservé sous %2 (ce nom désigne autre chose qu&apos;un fichier) : les valeurs par défaut sont utilisées, et le fichier ne sera remplacé qu&apos;une fois conservé.</translation>
    </message>
    <message>
        <source>%1 does not hold 25 settings and could not be kept as %2 (the file is read-only): the defaults are in use, and the file is replaced only once it has been kept.</source>
        <translation>%1 ne contient pas 25 paramètres et n&apos;a pas pu être conservé sous %2 (le fichier est en lecture seule) : les valeurs par défaut sont utilisées, et le fichier ne sera remplacé qu&apos;une fois conservé.</translation>
    </message>
    <message>
        <source>%1 does not hold 25 settings and could not be kept as %2 (another copy of Brevolt kept saving in the same folder): the defaults are in use, and the file is replaced only once it has been kept.</source>
        <translation>%1 ne contient pas 25 paramètres et n&apos;a pas pu être conservé sous %2 (une autre instance de Brevolt enregistrait sans cesse dans le même dossier) : les valeurs par défaut sont utilisées, et le fichier ne sera remplacé qu&apos;une fois conservé.</translation>
    </message>
    <message>
        <source>%1 does not hold 25 settings and could not be kept as %2 (a folder or other item named %3 is in the way): the defaults are in use, and the file is replaced only once it has been kept.</source>
        <extracomment>%3 is the temporary file&apos;s name, beside the settings file.</extracomment>
        <translation>%1 ne contient pas 25 paramètres et n&apos;a pas pu être conservé sous %2 (un dossier ou un autre élément nommé %3 occupe la place) : les valeurs par défaut sont utilisées, et le fichier ne sera remplacé qu&apos;une fois conservé.</translation>
    </message>
    <message>
        <source>%1 does not hold 25 settings and could not be kept as %2 (%3): the defaults are in use, and the file is replaced only once it has been kept.</source>
        <extracomment>%3 is the system&apos;s error.</extracomment>
        <translation>%1 ne contient pas 25 paramètres et n&apos;a pas pu être conservé sous %2 (%3) : les valeurs par défaut sont utilisées, et le fichier ne sera remplacé qu&apos;une fois conservé.</translation>
    </message>
    <message>
        <source>Settings Not Saved</source>
        <translation>Paramètres non enregistrés</translation>
    </message>
    <message>
        <source>%1 The defaults are in use.</source>
        <extracomment>%1 is the sentence that says why the settings could not be saved.</extracomment>
        <translation>%1 Les valeurs par défaut sont utilisées.</translation>
    </message>
    <message numerus="yes">
        <source>Lines %1 of %2 do not read as a number: the defaults are used there, and it is kept as %3 before it is next saved.</source>
        <extracomment>%1 is the list of the lines&apos; numbers, whose count chooses the form; %2 is the file, %3 the backup&apos;s name.</extracomment>
        <translation>
            <numerusform>La ligne %1 de %2 ne peut pas être lue comme un nombre : la valeur par défaut y est utilisée, et le fichier sera conservé sous %3 avant son prochain enregistrement.</numerusform>
            <numerusform>Les lignes %1 de %2 ne peuvent pas être lues comme des nombres : les valeurs par défaut y sont utilisées, et le fichier sera conservé sous %3 avant son prochain enregistrement.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 cannot be read (%2): the defaults are in use, and it is kept as %3 before it is next saved.</source>
        <extracomment>%2 is the system&apos;s error, %3 the backup&apos;s name.</extracomment>
        <translation>%1 ne peut pas être lu (%2) : les valeurs par défaut sont utilisées, et il sera conservé sous %3 avant son prochain enregistrement.</translation>
    </message>
    <message>
        <source>%1 is not a file: the defaults are in use, and the settings cannot be saved there.</source>
        <translation>%1 n&apos;est pas un fichier : les valeurs par défaut sont utilisées, et les paramètres ne peuvent pas y être enregistrés.</translation>
    </message>
    <message numerus="yes">
        <source>Lines %2 of %1 do not read: the Fit to Size window takes its defaults there, and the file is kept as %3 before it is next saved.</source>
        <extracomment>%1 is the file, %2 the numbers of its lines, whose count chooses the form; %3 the backup&apos;s name.</extracomment>
        <translation>
            <numerusform>La ligne %2 de %1 est illisible : la fenêtre « Ajuster à la taille » y prend sa valeur par défaut, et le fichier sera conservé sous %3 avant son prochain enregistrement.</numerusform>
            <numerusform>Les lignes %2 de %1 sont illisibles : la fenêtre « Ajuster à la taille » y prend ses valeurs par défaut, et le fichier sera conservé sous %3 avant son prochain enregistrement.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 could not be read (%2): the Fit to Size window starts from its defaults, and the file is kept as %3 before it is next saved.</source>
        <extracomment>%1 is the file, %2 the system&apos;s error, %3 the backup&apos;s name.</extracomment>
        <translation>%1 n&apos;a pas pu être lu (%2) : la fenêtre « Ajuster à la taille » part de ses valeurs par défaut, et le fichier sera conservé sous %3 avant son prochain enregistrement.</translation>
    </message>
    <message>
        <source>%1 is far too long for the Fit to Size window&apos;s settings: the window starts from its defaults, and the file is kept as %3 before it is next saved.</source>
        <extracomment>%1 is the file, %3 the backup&apos;s name.</extracomment>
        <translation>%1 est bien trop long pour les paramètres de la fenêtre « Ajuster à la taille » : la fenêtre part de ses valeurs par défaut, et le fichier sera conservé sous %3 avant son prochain enregistrement.</translation>
    </message>
    <message>
        <source>%1 belongs to something other than a file: the Fit to Size window starts from its defaults and saves nothing there.</source>
        <extracomment>%1 is the file.</extracomment>
        <translation>%1 désigne autre chose qu&apos;un fichier : la fenêtre « Ajuster à la taille » part de ses valeurs par défaut et n&apos;y enregistre rien.</translation>
    </message>
    <message>
        <source>%1 is a link to something other than a file: the Fit to Size window starts from its defaults, and saving replaces the link with a file.</source>
        <extracomment>%1 is the file.</extracomment>
        <translation>%1 est un lien vers autre chose qu&apos;un fichier : la fenêtre « Ajuster à la taille » part de ses valeurs par défaut, et l&apos;enregistrement remplace le lien par un fichier.</translation>
    </message>
</context>
<context>
    <name>SheetWriting</name>
    <message>
        <source>Units: 1 MB = %1 KB, 1 KB = %1 bytes, kbps = KB × 8 per second.</source>
        <translation>Unités : 1 MB = %1 KB, 1 KB = %1 octets, kbps = KB × 8 par seconde.</translation>
    </message>
    <message>
        <source>frames</source>
        <translation>images</translation>
    </message>
</context>
<context>
    <name>SizeSheet</name>
    <message>
        <source>%1 GB of a disc label: %1 × %2 B ÷ %3</source>
        <translation>%1 GB (étiquette de disque) : %1 × %2 B ÷ %3</translation>
    </message>
    <message>
        <source>In the GB of a disc label: %1 B ÷ %2</source>
        <translation>En GB (étiquette de disque) : %1 B ÷ %2</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Units: 1 GB = %1 MB, 1 MB = %1 KB, 1 KB = %1 bytes; the GB of a disc label is %2 bytes, %3 MB.</source>
        <translation>Unités : 1 GB = %1 MB, 1 MB = %1 KB, 1 KB = %1 octets ; le GB d&apos;une étiquette de disque vaut %2 octets, soit %3 MB.</translation>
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
        <translation>les plages d&apos;images à supprimer, dans une copie de l&apos;AVI par segment, pour le découper sur des images clés</translation>
    </message>
    <message>
        <source>the size of the AVI in MB</source>
        <translation>la taille de l&apos;AVI en MB</translation>
    </message>
    <message>
        <source>N</source>
        <extracomment>What the value of --frames stands for in the help: a number.</extracomment>
        <translation>N</translation>
    </message>
    <message>
        <source>the frame count of the AVI</source>
        <translation>le nombre d&apos;images de l&apos;AVI</translation>
    </message>
    <message>
        <source>the frames of %1 minutes</source>
        <translation>les images de %1 minutes</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <extracomment>What --segments accepts: two or three segments.</extracomment>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>the size of segment 1 in MB</source>
        <translation>la taille du segment 1 en MB</translation>
    </message>
    <message>
        <source>the size of segment 2 of three in MB</source>
        <translation>la taille du segment 2 sur trois en MB</translation>
    </message>
    <message>
        <source>S</source>
        <extracomment>What the value of --keyframe-interval stands for in the help: seconds.</extracomment>
        <translation>S</translation>
    </message>
    <message>
        <source>the seconds from one keyframe to the next</source>
        <translation>les secondes d&apos;une image clé à la suivante</translation>
    </message>
    <message>
        <source>%1 is the size of segment 2 of three; give %2</source>
        <translation>%1 est la taille du segment 2 sur trois ; donnez %2</translation>
    </message>
    <message>
        <source>Segment %1 would hold no frame: it would start and end at frame %2, and its copy would delete the whole AVI.</source>
        <translation>Le segment %1 ne contiendrait aucune image : il commencerait et finirait à l&apos;image %2, et sa copie supprimerait tout l&apos;AVI.</translation>
    </message>
    <message>
        <source>%1 holds no video, whose frames the split cuts</source>
        <translation>%1 ne contient pas de vidéo, or le découpage se fait sur ses images</translation>
    </message>
    <message>
        <source>%1 runs at %2 frames/s, the rate of none of the video systems (%3, %4 and %5 frames/s): give %6</source>
        <extracomment>%1 is the file, %2 its frame rate, %3 to %5 the systems&apos; frame rates, %6 the option.</extracomment>
        <translation>%1 est à %2 frames/s, ce qui ne correspond à aucun système vidéo (%3, %4 et %5 frames/s) : donnez %6</translation>
    </message>
    <message>
        <source>On the file&apos;s keyframes, segment %1 starts at frame %2 (%3 s) and takes %4 MB.</source>
        <extracomment>%1 is the segment&apos;s number, %2 the keyframe it starts on, %3 its time in seconds and %4 the segment&apos;s size in MB.</extracomment>
        <translation>Sur les images clés du fichier, le segment %1 commence à l&apos;image %2 (%3 s) et occupe %4 MB.</translation>
    </message>
    <message>
        <source>the size of the AVI, its frames, its video system, and the keyframe interval from the largest gap between its keyframes</source>
        <translation>la taille de l&apos;AVI, ses images, son système vidéo, et l&apos;intervalle entre images clés tiré du plus grand écart entre ses images clés</translation>
    </message>
</context>
<context>
    <name>SplitSheet</name>
    <message>
        <source>down to a keyframe: %1 × %2 frames</source>
        <translation>ramené à une image clé : %1 × %2 images</translation>
    </message>
    <message>
        <source>Segment %1: %2 ÷ %3 frames × %4 MB</source>
        <translation>Segment %1 : %2 ÷ %3 images × %4 MB</translation>
    </message>
    <message>
        <source>Segment %1 comes out larger than the %2 MB asked for: %3 MB − %2 MB</source>
        <translation>Le segment %1 dépasse les %2 MB demandés : %3 MB − %2 MB</translation>
    </message>
    <message>
        <source>An AVI of 0 MB has no frame at which a segment ends.</source>
        <translation>Un AVI de 0 MB n&apos;a aucune image où un segment puisse finir.</translation>
    </message>
    <message>
        <source>Segments 1 and 2 together (%1 MB) need more than the %2 MB of the AVI.</source>
        <translation>Les segments 1 et 2 ensemble (%1 MB) demandent plus que les %2 MB de l&apos;AVI.</translation>
    </message>
    <message>
        <source>Segment 1 (%1 MB) needs more than the %2 MB of the AVI.</source>
        <translation>Le segment 1 (%1 MB) demande plus que les %2 MB de l&apos;AVI.</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>An empty box of the deletion table.</extracomment>
        <translation>(vide)</translation>
    </message>
    <message>
        <source>#1 delete %1 to %2; #2 delete %3 to %4 and %5 to %6; #3 delete %7 to %8</source>
        <translation>#1 supprimer de %1 à %2 ; #2 supprimer de %3 à %4 et de %5 à %6 ; #3 supprimer de %7 à %8</translation>
    </message>
    <message>
        <source>#1 delete %1 to %2; #2 delete %3 to %4</source>
        <translation>#1 supprimer de %1 à %2 ; #2 supprimer de %3 à %4</translation>
    </message>
    <message>
        <source>AVI split</source>
        <translation>Découpage AVI</translation>
    </message>
    <message>
        <source>Units: sizes in MB; the file counts as growing in proportion to the frame number.</source>
        <translation>Unités : tailles en MB ; le fichier est supposé croître proportionnellement au numéro d&apos;image.</translation>
    </message>
    <message>
        <source>Keyframe spacing: %1 frames/s as %2 × %3 s</source>
        <translation>Espacement des images clés : %1 frames/s pris comme %2 × %3 s</translation>
    </message>
    <message>
        <source>Left for segment 3: %1 MB − %2 MB</source>
        <translation>Reste pour le segment 3 : %1 MB − %2 MB</translation>
    </message>
    <message>
        <source>Left for segment 2: %1 MB − %2 MB</source>
        <translation>Reste pour le segment 2 : %1 MB − %2 MB</translation>
    </message>
    <message>
        <source>Segment 1 ends: %1 frames × %2 MB ÷ %3 MB, whole frames</source>
        <translation>Fin du segment 1 : %1 images × %2 MB ÷ %3 MB, en images entières</translation>
    </message>
    <message>
        <source>Segment 2 runs: %1 frames × %2 MB ÷ %3 MB, whole frames</source>
        <translation>Longueur du segment 2 : %1 images × %2 MB ÷ %3 MB, en images entières</translation>
    </message>
    <message>
        <source>Segment 3 starts: %1 + %2</source>
        <translation>Début du segment 3 : %1 + %2</translation>
    </message>
    <message>
        <source>Duration: %1 frames ÷ %2 frames/s</source>
        <translation>Durée : %1 images ÷ %2 frames/s</translation>
    </message>
    <message>
        <source>as hours, minutes, seconds</source>
        <translation>en heures, minutes, secondes</translation>
    </message>
    <message>
        <source>Whole keyframe intervals: %1 ÷ %2 frames</source>
        <translation>Intervalles entiers entre images clés : %1 ÷ %2 images</translation>
    </message>
    <message>
        <source>segment %1</source>
        <translation>segment %1</translation>
    </message>
    <message>
        <source>the AVI</source>
        <extracomment>Follows &quot;of&quot; in the bar&apos;s legend: &quot;of the 1,300 MB of the AVI&quot;.</extracomment>
        <translation>de l&apos;AVI</translation>
    </message>
    <message>
        <source>On the file&apos;s keyframes, segment %1 starts at %2 s</source>
        <extracomment>%1 is the segment&apos;s number, %2 the second of the file it starts at.</extracomment>
        <translation>Sur les images clés du fichier, le segment %1 commence à %2 s</translation>
    </message>
    <message>
        <source>Segment %1 on the file&apos;s keyframes: %2 bytes</source>
        <extracomment>%1 is the segment&apos;s number, %2 the bytes it takes of the file.</extracomment>
        <translation>Segment %1 sur les images clés du fichier : %2 octets</translation>
    </message>
    <message>
        <source>In the file, segment %1 comes out larger than the %2 MB asked for: %3 MB − %2 MB</source>
        <extracomment>%1 is the segment&apos;s number, %2 the MB asked for it, %3 the MB it takes of the file.</extracomment>
        <translation>Dans le fichier, le segment %1 dépasse les %2 MB demandés : %3 MB − %2 MB</translation>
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
        <translation>256kbps (Excellent)</translation>
    </message>
    <message>
        <source>224kbps (Excellent)</source>
        <translation>224kbps (Excellent)</translation>
    </message>
    <message>
        <source>192kbps (Excellent)</source>
        <translation>192kbps (Excellent)</translation>
    </message>
    <message>
        <source>160kbps (Very Good)</source>
        <translation>160kbps (Très bon)</translation>
    </message>
    <message>
        <source>128kbps (Good)</source>
        <translation>128kbps (Bon)</translation>
    </message>
    <message>
        <source>112kbps (Medium)</source>
        <translation>112kbps (Moyen)</translation>
    </message>
    <message>
        <source>96kbps (Poor)</source>
        <translation>96kbps (Faible)</translation>
    </message>
    <message>
        <source>64kbps (Very Poor)</source>
        <translation>64kbps (Très faible)</translation>
    </message>
    <message>
        <source>56kbps (Very Poor)</source>
        <translation>56kbps (Très faible)</translation>
    </message>
    <message>
        <source>48kbps (Pathetic)</source>
        <translation>48kbps (Lamentable)</translation>
    </message>
    <message>
        <source>40kbps (Pathetic)</source>
        <translation>40kbps (Lamentable)</translation>
    </message>
    <message>
        <source>32kbps (Pathetic)</source>
        <translation>32kbps (Lamentable)</translation>
    </message>
    <message>
        <source>Inadequate Space</source>
        <translation>Espace insuffisant</translation>
    </message>
</context>
<context>
    <name>VideoBitrateSheet</name>
    <message>
        <source>The audio needs %1 MB</source>
        <translation>L&apos;audio demande %1 MB</translation>
    </message>
    <message>
        <source>The extra material needs %1 MB</source>
        <translation>Les autres contenus demandent %1 MB</translation>
    </message>
    <message>
        <source>The interleave overhead needs %1 MB</source>
        <translation>Le surcoût d&apos;entrelacement demande %1 MB</translation>
    </message>
    <message>
        <source>The audio (%1 MB) and the extra material (%2 MB) need %3 MB</source>
        <translation>L&apos;audio (%1 MB) et les autres contenus (%2 MB) demandent %3 MB</translation>
    </message>
    <message>
        <source>The audio (%1 MB) and the interleave overhead (%2 MB) need %3 MB</source>
        <translation>L&apos;audio (%1 MB) et le surcoût d&apos;entrelacement (%2 MB) demandent %3 MB</translation>
    </message>
    <message>
        <source>The extra material (%1 MB) and the interleave overhead (%2 MB) need %3 MB</source>
        <translation>Les autres contenus (%1 MB) et le surcoût d&apos;entrelacement (%2 MB) demandent %3 MB</translation>
    </message>
    <message>
        <source>The audio (%1 MB), the extra material (%2 MB) and the interleave overhead (%3 MB) need %4 MB</source>
        <translation>L&apos;audio (%1 MB), les autres contenus (%2 MB) et le surcoût d&apos;entrelacement (%3 MB) demandent %4 MB</translation>
    </message>
    <message>
        <source>A movie of 0 minutes has no bitrate.</source>
        <translation>Un film de 0 minute n&apos;a pas de bitrate.</translation>
    </message>
    <message>
        <source>The movie length, %1 minutes, is below 0: it has no bitrate.</source>
        <translation>La durée du film, %1 minutes, est inférieure à 0 : il n&apos;a pas de bitrate.</translation>
    </message>
    <message>
        <source>The video bitrate, %1 kbps, is less than one half and rounds to nothing.</source>
        <translation>Le bitrate vidéo, %1 kbps, est inférieur à un demi et s&apos;arrondit à zéro.</translation>
    </message>
    <message>
        <source>The discs hold %1 MB: nothing is left.</source>
        <translation>Les disques ont une capacité de %1 MB : il ne reste rien.</translation>
    </message>
    <message>
        <source>%1, more than the %2 MB of the discs.</source>
        <extracomment>%1 says what the parts beside the video need: &quot;The audio (93.8 MB) and the extra material (600 MB) need 693.8 MB&quot;.</extracomment>
        <translation>%1, plus que les %2 MB des disques.</translation>
    </message>
    <message>
        <source>%1, all of the %2 MB of the discs.</source>
        <extracomment>%1 says what the parts beside the video need: &quot;The extra material needs 650 MB&quot;.</extracomment>
        <translation>%1, soit la totalité des %2 MB des disques.</translation>
    </message>
    <message>
        <source>Video bitrate</source>
        <translation>Bitrate vidéo</translation>
    </message>
    <message>
        <source>Discs: %1 × %2 MB</source>
        <translation>Disques : %1 × %2 MB</translation>
    </message>
    <message>
        <source>Extra material: %1 MB</source>
        <translation>Autres contenus : %1 MB</translation>
    </message>
    <message>
        <source>Interleave overhead: %1 KB/s × %2 s</source>
        <translation>Surcoût d&apos;entrelacement : %1 KB/s × %2 s</translation>
    </message>
    <message>
        <source>Left for audio and video</source>
        <translation>Reste pour l&apos;audio et la vidéo</translation>
    </message>
    <message>
        <source>− audio %1 kbps</source>
        <translation>− audio %1 kbps</translation>
    </message>
    <message>
        <source>video</source>
        <translation>vidéo</translation>
    </message>
    <message>
        <source>audio</source>
        <translation>audio</translation>
    </message>
    <message>
        <source>extra material</source>
        <translation>autres contenus</translation>
    </message>
    <message>
        <source>interleave overhead</source>
        <translation>surcoût d&apos;entrelacement</translation>
    </message>
    <message>
        <source>the discs</source>
        <extracomment>Follows &quot;of&quot; in the bar&apos;s legend: &quot;of the 650 MB of the discs&quot;.</extracomment>
        <translation>des disques</translation>
    </message>
</context>
<context>
    <name>VideoCommand</name>
    <message>
        <source>the video bitrate in kbps that fits on the discs beside the audio, the extra material and the interleave overhead</source>
        <translation>le bitrate vidéo en kbps qui tient sur les disques avec l&apos;audio, les autres contenus et le surcoût d&apos;entrelacement</translation>
    </message>
    <message>
        <source>MIN</source>
        <extracomment>What the value of --length stands for in the help: minutes.</extracomment>
        <translation>MIN</translation>
    </message>
    <message>
        <source>the movie length in minutes</source>
        <translation>la durée du film en minutes</translation>
    </message>
    <message>
        <source>N</source>
        <extracomment>What the value of --discs stands for in the help: a number.</extracomment>
        <translation>N</translation>
    </message>
    <message>
        <source>the number of discs</source>
        <translation>le nombre de disques</translation>
    </message>
    <message>
        <source>the capacity of a disc in MB</source>
        <translation>la capacité d&apos;un disque en MB</translation>
    </message>
    <message>
        <source>the audio bitrate in kbps</source>
        <translation>le bitrate audio en kbps</translation>
    </message>
    <message>
        <source>the MB kept for other material</source>
        <translation>les MB réservés à d&apos;autres contenus</translation>
    </message>
    <message>
        <source>Estimated quality: %1</source>
        <translation>Qualité estimée : %1</translation>
    </message>
    <message>
        <source>the movie length and, for a file with one audio track, the audio bitrate</source>
        <translation>la durée du film et, pour un fichier à une seule piste audio, le bitrate audio</translation>
    </message>
</context>
<context>
    <name>VideoQualityWords</name>
    <message>
        <source>Very Poor</source>
        <translation>Très faible</translation>
    </message>
    <message>
        <source>Poor</source>
        <translation>Faible</translation>
    </message>
    <message>
        <source>Medium-Poor</source>
        <translation>Moyenne à faible</translation>
    </message>
    <message>
        <source>Average-Good</source>
        <translation>Moyenne à bonne</translation>
    </message>
    <message>
        <source>Very Good</source>
        <translation>Très bonne</translation>
    </message>
    <message>
        <source>Excellent</source>
        <translation>Excellente</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maximale</translation>
    </message>
    <message>
        <source>Max. setting is 6000</source>
        <translation>Réglage max. : 6000</translation>
    </message>
</context>
<context>
    <name>WebUpdate</name>
    <message>
        <source>Brevolt : Web Update Panel</source>
        <translation>Brevolt : Mise à jour en ligne</translation>
    </message>
    <message>
        <source>Connect to Quindel&apos;s Website and check for program updates.</source>
        <comment>DescriptionNote</comment>
        <translation>Connexion au site de Quindel pour rechercher les mises à jour du programme.</translation>
    </message>
    <message>
        <source>Internet connection required</source>
        <comment>ConnectionNote</comment>
        <translation>Connexion Internet requise</translation>
    </message>
    <message>
        <source>Update Panel :</source>
        <comment>HeadingNote</comment>
        <translation>Panneau de mise à jour :</translation>
    </message>
    <message>
        <source>Update page</source>
        <comment>WebBrowser</comment>
        <translation>Page des mises à jour</translation>
    </message>
</context>
<context>
    <name>WindowRegistry</name>
    <message>
        <source>%1.%2 failed: %3</source>
        <extracomment>%1.%2 names the window and its handler, %3 says what went wrong.</extracomment>
        <translation>%1.%2 a échoué : %3</translation>
    </message>
    <message>
        <source>unknown exception</source>
        <translation>exception inconnue</translation>
    </message>
    <message>
        <source>window not registered: %1</source>
        <translation>fenêtre non enregistrée : %1</translation>
    </message>
</context>
<context>
    <name>WorkingHtml</name>
    <message>
        <source>of the %1 %2 of %3</source>
        <translation>sur les %1 %2 %3</translation>
    </message>
</context>
<context>
    <name>WorkingSheet</name>
    <message>
        <source>Shown as %1</source>
        <translation>Affiché : %1</translation>
    </message>
    <message>
        <source>Shown as nothing. %1</source>
        <translation>Rien n&apos;est affiché. %1</translation>
    </message>
</context>
<context>
    <name>WorkingTip</name>
    <message>
        <source>Copy Working</source>
        <translation>Copier le détail du calcul</translation>
    </message>
</context>
</TS>
