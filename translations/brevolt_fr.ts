<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AVISplit</name>
    <message>
        <source>*For DivX without  scene detection*</source>
        <comment>KeyframeNote</comment>
        <translation>*Pour DivX sans détection de scène*</translation>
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
        <translation>Image clé toutes les :</translation>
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
        <translation>Nb total d&apos;images :</translation>
    </message>
    <message>
        <source>h</source>
        <comment>HoursUnit</comment>
        <translation>h</translation>
    </message>
    <message>
        <source>m</source>
        <comment>MinutesUnit</comment>
        <translation>min</translation>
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
        <source>Free to use and to share.</source>
        <comment>LicenceNote</comment>
        <translation>Utilisation et diffusion libres.</translation>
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
        <translation>Ne pas calculer l&apos;entrelacement</translation>
    </message>
    <message>
        <source>Interleave audio every:</source>
        <comment>InterleaveEveryCaption</comment>
        <translation>Entrelacer l&apos;audio toutes les :</translation>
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
        <translation>Entrelacement :</translation>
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
        <translation>Entrelacement :</translation>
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
</context>
<context>
    <name>BrowserView</name>
    <message>
        <source>Open the update page in your browser: %1</source>
        <translation>Ouvrez la page des mises à jour dans votre navigateur : %1</translation>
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
        <translation>Enregistrer les paramètres</translation>
    </message>
    <message>
        <source>Save Settings On Exit</source>
        <comment>SaveOnExit</comment>
        <translation>Enregistrer en quittant</translation>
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
    <name>WorkingHtml</name>
    <message>
        <source>of the %1 %2 of %3</source>
        <translation>sur les %1 %2 de %3</translation>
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
