<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>Harbrook Quorvane ver %1</source>
        <translation>Harbrook Quorvane version %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Click here to &amp;visit Harbrook website now</source>
        <translation>Cliquez ici pour &amp;visiter le site de Harbrook</translation>
    </message>
    <message>
        <source>About Quorvane</source>
        <translation>À propos de Quorvane</translation>
    </message>
    <message>
        <source>(C) 2026 Harbrook Marine, a fictional maker</source>
        <translation>(C) 2026 Harbrook Marine, fabricant fictif</translation>
    </message>
    <message>
        <source>Phone 555-0100   Fax 555-0199</source>
        <translation>Tél. 555-0100   Fax 555-0199</translation>
    </message>
    <message>
        <source>For Harbrook products and services visit www.harbrook.example</source>
        <translation>Produits et services Harbrook : www.harbrook.example</translation>
    </message>
</context>
<context>
    <name>CCalibrationDialog</name>
    <message>
        <source>&amp;Use the boat file at once</source>
        <translation>&amp;Utiliser tout de suite le fichier du bateau</translation>
    </message>
    <message>
        <source>Calibrate from Logs</source>
        <translation>Étalonner d&apos;après des enregistrements</translation>
    </message>
    <message>
        <source>Reading the logs</source>
        <translation>Lecture des enregistrements</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Rapport</translation>
    </message>
    <message>
        <source>True wind over the logs</source>
        <translation>Vent réel au fil des enregistrements</translation>
    </message>
    <message>
        <source>&amp;Save Boat File...</source>
        <translation>&amp;Enregistrer le fichier du bateau...</translation>
    </message>
    <message>
        <source>Save Boat File</source>
        <translation>Enregistrer le fichier du bateau</translation>
    </message>
    <message>
        <source>Boat files (*.toml)</source>
        <translation>Fichiers de bateau (*.toml)</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossible d&apos;écrire %1 : %2</translation>
    </message>
</context>
<context>
    <name>CConnectDialog</name>
    <message>
        <source>&amp;UDP: the instruments send to this computer</source>
        <translation>&amp;UDP : les instruments envoient à cet ordinateur</translation>
    </message>
    <message>
        <source>&amp;TCP: a multiplexer serves them</source>
        <translation>&amp;TCP : un multiplexeur les diffuse</translation>
    </message>
    <message>
        <source>UDP port</source>
        <translation>Port UDP</translation>
    </message>
    <message>
        <source>TCP port</source>
        <translation>Port TCP</translation>
    </message>
    <message>
        <source>Connect to Instruments</source>
        <translation>Se connecter aux instruments</translation>
    </message>
    <message>
        <source>UDP</source>
        <translation>UDP</translation>
    </message>
    <message>
        <source>TCP</source>
        <translation>TCP</translation>
    </message>
    <message>
        <source>TCP host</source>
        <translation>Hôte TCP</translation>
    </message>
    <message>
        <source>P&amp;ort:</source>
        <translation>P&amp;ort :</translation>
    </message>
    <message>
        <source>&amp;Host:</source>
        <translation>&amp;Hôte :</translation>
    </message>
    <message>
        <source>Po&amp;rt:</source>
        <translation>Po&amp;rt :</translation>
    </message>
    <message>
        <source>&amp;Connect</source>
        <translation>&amp;Connecter</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connecter</translation>
    </message>
    <message>
        <source>&amp;Signal K: a server&apos;s stream, over TCP</source>
        <translation>&amp;Signal K : le flux d’un serveur, par TCP</translation>
    </message>
    <message>
        <source>S&amp;erial port: an adapter on this computer</source>
        <translation>Port sér&amp;ie : un adaptateur sur cet ordinateur</translation>
    </message>
    <message>
        <source>Serial port</source>
        <translation>Port série</translation>
    </message>
    <message>
        <source>Serial device</source>
        <translation>Périphérique série</translation>
    </message>
    <message>
        <source>&amp;Device:</source>
        <translation>&amp;Périphérique :</translation>
    </message>
    <message>
        <source>S&amp;peed:</source>
        <translation>&amp;Vitesse :</translation>
    </message>
    <message>
        <source>Serial speed</source>
        <translation>Vitesse série</translation>
    </message>
</context>
<context>
    <name>CDampingChoice</name>
    <message>
        <source>&amp;No Damping</source>
        <translation>&amp;Sans amortissement</translation>
    </message>
    <message>
        <source>&amp;%1 Seconds</source>
        <translation>&amp;%1 secondes</translation>
    </message>
</context>
<context>
    <name>CDataExchange</name>
    <message>
        <source>Please enter a number.</source>
        <translation>Veuillez saisir un nombre.</translation>
    </message>
    <message>
        <source>Please enter a number between %1 and %2.</source>
        <translation>Veuillez saisir un nombre entre %1 et %2.</translation>
    </message>
</context>
<context>
    <name>CInstrumentDisplay</name>
    <message>
        <source>Quorvane Instruments</source>
        <translation>Quorvane Instruments</translation>
    </message>
    <message>
        <source>&amp;Instruments</source>
        <translation>&amp;Instruments</translation>
    </message>
    <message>
        <source>&amp;Full Screen Instruments</source>
        <translation>Instruments en &amp;plein écran</translation>
    </message>
    <message>
        <source>&amp;Knots</source>
        <translation>&amp;Nœuds</translation>
    </message>
    <message>
        <source>&amp;Metres per Second</source>
        <translation>&amp;Mètres par seconde</translation>
    </message>
    <message>
        <source>K&amp;ilometres per Hour</source>
        <translation>&amp;Kilomètres par heure</translation>
    </message>
    <message>
        <source>&amp;Beaufort</source>
        <translation>&amp;Beaufort</translation>
    </message>
    <message>
        <source>&amp;Head Up</source>
        <translation>&amp;Cap en haut</translation>
    </message>
    <message>
        <source>&amp;North Up</source>
        <translation>&amp;Nord en haut</translation>
    </message>
    <message>
        <source>&amp;Wind Speed Unit</source>
        <translation>Unité du &amp;vent</translation>
    </message>
    <message>
        <source>B&amp;oat Speed Unit</source>
        <translation>Unité du &amp;bateau</translation>
    </message>
    <message>
        <source>Wind &amp;Rose</source>
        <translation>&amp;Rose des vents</translation>
    </message>
</context>
<context>
    <name>CInstrumentPresenter</name>
    <message>
        <source>no speed through water</source>
        <translation>pas de vitesse surface</translation>
    </message>
    <message>
        <source>no apparent wind</source>
        <translation>pas de vent apparent</translation>
    </message>
    <message>
        <source>no data</source>
        <translation>pas de données</translation>
    </message>
    <message>
        <source>&amp;Disconnect</source>
        <translation>&amp;Déconnecter</translation>
    </message>
    <message>
        <source>C&amp;lose Log</source>
        <translation>&amp;Fermer l&apos;enregistrement</translation>
    </message>
    <message>
        <source>&amp;Hold</source>
        <translation>&amp;Figer</translation>
    </message>
    <message>
        <source>Hold the shown values (Space)</source>
        <translation>Figer les valeurs affichées (Espace)</translation>
    </message>
    <message>
        <source>Cannot read the instruments from &quot;%1&quot;:
%2</source>
        <translation>Impossible de lire les instruments depuis « %1 » :
%2</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;.
%2</source>
        <translation>Impossible d&apos;ouvrir « %1 ».
%2</translation>
    </message>
    <message>
        <source>Held</source>
        <translation>Figé</translation>
    </message>
    <message>
        <source>no line used</source>
        <translation>aucune ligne utilisée</translation>
    </message>
</context>
<context>
    <name>CInstrumentView</name>
    <message>
        <source>True wind speed</source>
        <translation>Vitesse du vent réel</translation>
    </message>
    <message>
        <source>True wind angle</source>
        <translation>Angle du vent réel</translation>
    </message>
    <message>
        <source>True wind direction</source>
        <translation>Direction du vent réel</translation>
    </message>
    <message>
        <source>Apparent wind speed</source>
        <translation>Vitesse du vent apparent</translation>
    </message>
    <message>
        <source>Apparent wind angle</source>
        <translation>Angle du vent apparent</translation>
    </message>
    <message>
        <source>Boat speed</source>
        <translation>Vitesse du bateau</translation>
    </message>
    <message>
        <source>VMG</source>
        <translation>VMG</translation>
    </message>
    <message>
        <source>Ground wind speed</source>
        <translation>Vitesse vent fond</translation>
    </message>
    <message>
        <source>Ground wind direction</source>
        <translation>Direction vent fond</translation>
    </message>
    <message>
        <source>Instruments</source>
        <translation>Instruments</translation>
    </message>
    <message>
        <source>Stale: nothing fresh has come from the instruments</source>
        <translation>Périmé : rien de récent n’est venu des instruments</translation>
    </message>
    <message>
        <source>° stbd</source>
        <extracomment>Beside an angle off the bow on the instrument view: degrees, and the side, short.</extracomment>
        <translation>° tri</translation>
    </message>
    <message>
        <source>° port</source>
        <translation>° bâb</translation>
    </message>
    <message>
        <source>%1 degrees to starboard</source>
        <translation>%1 degrés à tribord</translation>
    </message>
    <message>
        <source>%1 degrees to port</source>
        <translation>%1 degrés à bâbord</translation>
    </message>
    <message>
        <source>° T</source>
        <extracomment>Beside a direction against true north.</extracomment>
        <translation>° V</translation>
    </message>
    <message>
        <source>%1 degrees true</source>
        <translation>%1 degrés vrais</translation>
    </message>
    <message>
        <source>° M</source>
        <extracomment>Beside a direction against magnetic north.</extracomment>
        <translation>° M</translation>
    </message>
    <message>
        <source>%1 degrees magnetic</source>
        <translation>%1 degrés magnétiques</translation>
    </message>
    <message>
        <source>°</source>
        <translation>°</translation>
    </message>
    <message>
        <source>%1 degrees</source>
        <translation>%1 degrés</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>Unknown: %1</source>
        <translation>Inconnu : %1</translation>
    </message>
</context>
<context>
    <name>CLiveSession</name>
    <message>
        <source>apparent wind %1 s ago</source>
        <translation>vent apparent il y a %1 s</translation>
    </message>
    <message>
        <source>%1 lines a second, %2 used</source>
        <translation>%1 lignes par seconde, %2 utilisées</translation>
    </message>
</context>
<context>
    <name>CLogFile</name>
    <message>
        <source>It is a folder.</source>
        <translation>C&apos;est un dossier.</translation>
    </message>
    <message>
        <source>It is a named pipe, not a file.</source>
        <translation>C&apos;est un tube nommé, pas un fichier.</translation>
    </message>
    <message>
        <source>It is a device, not a file.</source>
        <translation>C&apos;est un périphérique, pas un fichier.</translation>
    </message>
</context>
<context>
    <name>CLogPanel</name>
    <message>
        <source>line %1</source>
        <translation>ligne %1</translation>
    </message>
    <message>
        <source>Pla&amp;y</source>
        <translation>Lect&amp;ure</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>%1x</source>
        <translation>%1x</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>Vitesse de lecture</translation>
    </message>
    <message>
        <source>Log position</source>
        <translation>Position dans l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Pa&amp;use</source>
        <translation>Pa&amp;use</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>&amp;Rate:</source>
        <translation>Vite&amp;sse :</translation>
    </message>
</context>
<context>
    <name>CLogSession</name>
    <message>
        <source>%1 has no apparent wind with a speed through water: there is nothing to show.</source>
        <translation>%1 ne contient aucun vent apparent avec une vitesse surface : il n&apos;y a rien à afficher.</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;.
%2</source>
        <translation>Impossible de lire « %1 ».
%2</translation>
    </message>
    <message>
        <source>Opening %1</source>
        <translation>Ouverture de %1</translation>
    </message>
    <message>
        <source>%1 true winds from %2 lines</source>
        <translation>%1 vents réels sur %2 lignes</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Help and True Wind Discussion</source>
        <translation>&amp;Aide et explication du vent réel</translation>
    </message>
    <message>
        <source>&amp;About Quorvane...</source>
        <translation>À &amp;propos de Quorvane...</translation>
    </message>
    <message>
        <source>V&amp;iew</source>
        <translation>Aff&amp;ichage</translation>
    </message>
    <message>
        <source>&amp;Damping</source>
        <translation>&amp;Amortissement</translation>
    </message>
    <message>
        <source>&amp;Connect to Instruments...</source>
        <translation>&amp;Connecter aux instruments...</translation>
    </message>
    <message>
        <source>&amp;Open Log...</source>
        <translation>&amp;Ouvrir un enregistrement...</translation>
    </message>
    <message>
        <source>Instruments</source>
        <translation>Instruments</translation>
    </message>
    <message>
        <source>Opening the log</source>
        <translation>Ouverture de l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>Open Log</source>
        <translation>Ouvrir un enregistrement</translation>
    </message>
    <message>
        <source>NMEA 0183 logs (*.log *.nmea *.txt);;All files (*)</source>
        <translation>Enregistrements NMEA 0183 (*.log *.nmea *.txt);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>&amp;Boat File...</source>
        <translation>Fichier du &amp;bateau...</translation>
    </message>
    <message>
        <source>&amp;Forget Boat File</source>
        <translation>O&amp;ublier le fichier du bateau</translation>
    </message>
    <message>
        <source>Boat file</source>
        <translation>Fichier du bateau</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>Boat File</source>
        <translation>Fichier du bateau</translation>
    </message>
    <message>
        <source>Boat files (*.toml);;All files (*)</source>
        <translation>Fichiers de bateau (*.toml);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Boat: %1</source>
        <translation>Bateau : %1</translation>
    </message>
    <message>
        <source>Calibrate from Lo&amp;gs...</source>
        <translation>Éta&amp;lonner d&apos;après des enregistrements...</translation>
    </message>
    <message>
        <source>Calibrate from Logs</source>
        <translation>Étalonner d&apos;après des enregistrements</translation>
    </message>
    <message>
        <source>&amp;Night</source>
        <translation>Mode &amp;nuit</translation>
    </message>
    <message>
        <source>&amp;Off</source>
        <translation>&amp;Désactivé</translation>
    </message>
    <message>
        <source>&amp;%1 Minutes</source>
        <translation>&amp;%1 minutes</translation>
    </message>
    <message>
        <source>Wind History</source>
        <translation>Historique du vent</translation>
    </message>
    <message>
        <source>Wind Histor&amp;y</source>
        <translation>&amp;Historique du vent</translation>
    </message>
</context>
<context>
    <name>CNavigationPanel</name>
    <message>
        <source>Leeway:</source>
        <translation>Dérive :</translation>
    </message>
    <message>
        <source>Degrees off the heading</source>
        <translation>Degrés par rapport au cap</translation>
    </message>
    <message>
        <source>Heel:</source>
        <translation>Gîte :</translation>
    </message>
    <message>
        <source>Degrees</source>
        <translation>Degrés</translation>
    </message>
    <message>
        <source>Ground wind speed:</source>
        <translation>Vitesse vent fond :</translation>
    </message>
    <message>
        <source>Ground wind direction:</source>
        <translation>Direction vent fond :</translation>
    </message>
    <message>
        <source>Degrees true, where it comes from</source>
        <translation>Degrés vrais, d&apos;où il vient</translation>
    </message>
    <message>
        <source>Current set:</source>
        <translation>Direction du courant :</translation>
    </message>
    <message>
        <source>Degrees true, where it flows to</source>
        <translation>Degrés vrais, là où il porte</translation>
    </message>
    <message>
        <source>Current drift:</source>
        <translation>Vitesse du courant :</translation>
    </message>
    <message>
        <source>VMG:</source>
        <translation>VMG :</translation>
    </message>
    <message>
        <source>No heel sensor</source>
        <translation>Pas de capteur de gîte</translation>
    </message>
    <message>
        <source>No leeway coefficient</source>
        <translation>Pas de coefficient de dérive</translation>
    </message>
    <message>
        <source>Below half a knot through the water</source>
        <translation>Moins d&apos;un demi-nœud sur l&apos;eau</translation>
    </message>
    <message>
        <source>No GPS</source>
        <translation>Pas de GPS</translation>
    </message>
    <message>
        <source>No heading</source>
        <translation>Pas de cap</translation>
    </message>
    <message>
        <source>Magnetic heading and no variation</source>
        <translation>Cap magnétique sans déclinaison</translation>
    </message>
    <message>
        <source>Calm</source>
        <translation>Calme</translation>
    </message>
    <message>
        <source>No fresh data</source>
        <translation>Pas de données récentes</translation>
    </message>
    <message>
        <source>%1° to starboard</source>
        <translation>%1° vers tribord</translation>
    </message>
    <message>
        <source>%1° to port</source>
        <translation>%1° vers bâbord</translation>
    </message>
    <message>
        <source>%1°</source>
        <translation>%1°</translation>
    </message>
    <message>
        <source>%1 T</source>
        <extracomment>A direction against true north.</extracomment>
        <translation>%1 V</translation>
    </message>
    <message>
        <source>%1 towards the true wind</source>
        <translation>%1 vers le vent réel</translation>
    </message>
</context>
<context>
    <name>CQuorvaneApp</name>
    <message>
        <source>Cannot open &quot;%1&quot;.
%2</source>
        <translation>Impossible d&apos;ouvrir « %1 ».
%2</translation>
    </message>
    <message>
        <source>%1 is a log of %2 MB. Its rows would take about %3 MB of this computer&apos;s %4 MB of memory, which may leave too little for the rest.
Read it all the same?</source>
        <translation>%1 est un enregistrement de %2 Mo. Ses lignes occuperaient environ %3 Mo des %4 Mo de mémoire de cet ordinateur, ce qui risque d&apos;en laisser trop peu pour le reste.
Le lire quand même ?</translation>
    </message>
    <message>
        <source>Cannot use the boat file &quot;%1&quot;.
%2</source>
        <translation>Impossible d&apos;utiliser le fichier du bateau « %1 ».
%2</translation>
    </message>
</context>
<context>
    <name>CQuorvaneView</name>
    <message>
        <source>&amp;Port</source>
        <translation>&amp;Bâbord</translation>
    </message>
    <message>
        <source>&amp;Starboard</source>
        <translation>&amp;Tribord</translation>
    </message>
    <message>
        <source>&amp;Compute True Wind</source>
        <translation>Calculer le vent &amp;réel</translation>
    </message>
    <message>
        <source>&amp;10 Knots</source>
        <translation>&amp;10 nœuds</translation>
    </message>
    <message>
        <source>&amp;20 Knots</source>
        <translation>&amp;20 nœuds</translation>
    </message>
    <message>
        <source>&amp;30 Knots</source>
        <translation>&amp;30 nœuds</translation>
    </message>
    <message>
        <source>&amp;40 Knots</source>
        <translation>&amp;40 nœuds</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Échelle</translation>
    </message>
    <message>
        <source>&amp;True Wind Speed =</source>
        <translation>Vit&amp;esse vent réel =</translation>
    </message>
    <message>
        <source>True Wind Ang&amp;le =</source>
        <translation>Ang&amp;le vent réel =</translation>
    </message>
    <message>
        <source>&amp;Vessel Speed =</source>
        <translation>&amp;Vitesse du bateau =</translation>
    </message>
    <message>
        <source>Vessel H&amp;eading =</source>
        <translation>&amp;Cap =</translation>
    </message>
    <message>
        <source>&amp;Apparent Wind Speed =</source>
        <translation>Vitesse vent a&amp;pparent =</translation>
    </message>
    <message>
        <source>Apparent Wind A&amp;ngle =</source>
        <translation>A&amp;ngle vent apparent =</translation>
    </message>
    <message>
        <source>Drag yellow dots for new computation     Right click drags all</source>
        <translation>Tirez les points jaunes pour recalculer     Clic droit : tout déplacer</translation>
    </message>
    <message>
        <source>True Wind &amp;Direction =</source>
        <translation>&amp;Direction vent réel =</translation>
    </message>
    <message>
        <source>The triangle is larger than the box.</source>
        <translation>Le triangle dépasse du diagramme.</translation>
    </message>
    <message>
        <source>Knots, 0 to 40</source>
        <translation>Nœuds, 0 à 40</translation>
    </message>
    <message>
        <source>Degrees, compass, 0 to 360</source>
        <translation>Degrés, compas, 0 à 360</translation>
    </message>
    <message>
        <source>Knots, 0 to 60</source>
        <translation>Nœuds, 0 à 60</translation>
    </message>
    <message>
        <source>Degrees off the bow, 0 to 180</source>
        <translation>Degrés par rapport à l&apos;étrave, 0 à 180</translation>
    </message>
    <message>
        <source>Knots</source>
        <translation>Nœuds</translation>
    </message>
    <message>
        <source>Degrees off the bow</source>
        <translation>Degrés par rapport à l&apos;étrave</translation>
    </message>
    <message>
        <source>Degrees, compass</source>
        <translation>Degrés, compas</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>Bord</translation>
    </message>
    <message>
        <source>No room for more in this field</source>
        <translation>Plus de place dans ce champ</translation>
    </message>
    <message>
        <source>True wind %1 %2, %3 degrees off the bow, direction %4 degrees</source>
        <translation>Vent réel %1 %2, %3 degrés par rapport à l&apos;étrave, direction %4 degrés</translation>
    </message>
    <message>
        <source>Digits and a decimal point only: for a wind from port, choose Port</source>
        <translation>Chiffres et point décimal seulement : pour un vent de bâbord, choisissez Bâbord</translation>
    </message>
    <message>
        <source>Digits and a decimal point only</source>
        <translation>Chiffres et point décimal seulement</translation>
    </message>
    <message>
        <source>The triangle does not fit on %1</source>
        <translation>Le triangle est trop grand pour %1</translation>
    </message>
    <message>
        <source>Degrees true</source>
        <translation>Degrés vrais</translation>
    </message>
    <message>
        <source>T</source>
        <extracomment>Beside the true wind direction: against the true heading.</extracomment>
        <translation>V</translation>
    </message>
    <message>
        <source>Degrees magnetic</source>
        <translation>Degrés magnétiques</translation>
    </message>
    <message>
        <source>M</source>
        <extracomment>Beside the true wind direction: against the magnetic heading.</extracomment>
        <translation>M</translation>
    </message>
</context>
<context>
    <name>CReaderText</name>
    <message>
        <source>connection lost: %1; trying again in %2 s</source>
        <translation>connexion perdue : %1 ; nouvel essai dans %2 s</translation>
    </message>
    <message>
        <source>cannot connect: %1; trying again in %2 s</source>
        <translation>connexion impossible : %1 ; nouvel essai dans %2 s</translation>
    </message>
    <message>
        <source>looking up %1</source>
        <translation>recherche de %1</translation>
    </message>
    <message>
        <source>connecting to %1</source>
        <translation>connexion à %1</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>connecté</translation>
    </message>
    <message>
        <source>no answer in %1 s</source>
        <translation>pas de réponse en %1 s</translation>
    </message>
    <message>
        <source>nothing received in %1 s</source>
        <translation>rien reçu en %1 s</translation>
    </message>
    <message>
        <source>closed by the other end</source>
        <translation>fermée par l&apos;autre extrémité</translation>
    </message>
    <message>
        <source>cannot send the subscription: %1</source>
        <translation>impossible d&apos;envoyer l&apos;abonnement : %1</translation>
    </message>
    <message>
        <source>sent in part</source>
        <translation>envoyé en partie</translation>
    </message>
    <message>
        <source>cannot receive: %1</source>
        <translation>réception impossible : %1</translation>
    </message>
    <message>
        <source>cannot look up %1: %2</source>
        <translation>impossible de résoudre %1 : %2</translation>
    </message>
    <message>
        <source>cannot find %1: %2</source>
        <translation>%1 introuvable : %2</translation>
    </message>
    <message>
        <source>cannot listen on %1: %2 is not a numeric address (%3)</source>
        <translation>écoute impossible sur %1 : %2 n&apos;est pas une adresse numérique (%3)</translation>
    </message>
    <message>
        <source>cannot listen on %1: another program already listens on this port; programs share a port only for broadcast datagrams, each listening on 0.0.0.0, :: or the broadcast address</source>
        <translation>écoute impossible sur %1 : un autre programme écoute déjà sur ce port ; des programmes ne partagent un port que pour des datagrammes de diffusion, chacun écoutant sur 0.0.0.0, :: ou l&apos;adresse de diffusion</translation>
    </message>
    <message>
        <source>cannot listen on %1: %2</source>
        <translation>écoute impossible sur %1 : %2</translation>
    </message>
    <message>
        <source>Connection refused</source>
        <translation>Connexion refusée</translation>
    </message>
    <message>
        <source>Connection reset by peer</source>
        <translation>Connexion réinitialisée par le correspondant</translation>
    </message>
    <message>
        <source>Connection timed out</source>
        <translation>Délai d&apos;attente de la connexion dépassé</translation>
    </message>
    <message>
        <source>Software caused connection abort</source>
        <translation>Connexion interrompue par le logiciel</translation>
    </message>
    <message>
        <source>No route to host</source>
        <translation>Aucune route vers l&apos;hôte</translation>
    </message>
    <message>
        <source>Network is unreachable</source>
        <translation>Réseau inaccessible</translation>
    </message>
    <message>
        <source>Network is down</source>
        <translation>Le réseau est hors service</translation>
    </message>
    <message>
        <source>Host is down</source>
        <translation>L&apos;hôte est hors service</translation>
    </message>
    <message>
        <source>Address already in use</source>
        <translation>Adresse déjà utilisée</translation>
    </message>
    <message>
        <source>Cannot assign requested address</source>
        <translation>Impossible d&apos;affecter l&apos;adresse demandée</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permission refusée</translation>
    </message>
    <message>
        <source>Broken pipe</source>
        <translation>Tube cassé</translation>
    </message>
    <message>
        <source>Name or service not known</source>
        <translation>Nom ou service inconnu</translation>
    </message>
    <message>
        <source>Temporary failure in name resolution</source>
        <translation>Échec temporaire de la résolution du nom</translation>
    </message>
    <message>
        <source>No address associated with hostname</source>
        <translation>Aucune adresse associée au nom d&apos;hôte</translation>
    </message>
</context>
<context>
    <name>CResultField</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
</context>
<context>
    <name>CShellCommands</name>
    <message>
        <source>Quorvane.pdf not found.  File must be in same folder as %1</source>
        <translation>Quorvane.pdf introuvable.  Le fichier doit être dans le même dossier que %1</translation>
    </message>
    <message>
        <source>No program to open Quorvane.pdf was found.
The help document is %1</source>
        <translation>Aucun programme pour ouvrir Quorvane.pdf n&apos;a été trouvé.
Le document d&apos;aide est %1</translation>
    </message>
    <message>
        <source>No program to open the web site was found.
Its address is %1</source>
        <translation>Aucun programme pour ouvrir le site web n&apos;a été trouvé.
Son adresse est %1</translation>
    </message>
</context>
<context>
    <name>CSpeedText</name>
    <message>
        <source>kn</source>
        <translation>nd</translation>
    </message>
    <message>
        <source>knots</source>
        <translation>nœuds</translation>
    </message>
    <message>
        <source>m/s</source>
        <translation>m/s</translation>
    </message>
    <message>
        <source>metres per second</source>
        <translation>mètres par seconde</translation>
    </message>
    <message>
        <source>km/h</source>
        <translation>km/h</translation>
    </message>
    <message>
        <source>kilometres per hour</source>
        <translation>kilomètres par heure</translation>
    </message>
    <message>
        <source>Bft</source>
        <extracomment>The abbreviation of the Beaufort scale, after a force such as 4.</extracomment>
        <translation>Bft</translation>
    </message>
    <message>
        <source>Beaufort</source>
        <translation>Beaufort</translation>
    </message>
</context>
<context>
    <name>CStripPlot</name>
    <message>
        <source>True wind over the log</source>
        <translation>Vent réel sur l&apos;enregistrement</translation>
    </message>
    <message>
        <source>True wind speed, knots</source>
        <translation>Vitesse du vent réel, nœuds</translation>
    </message>
    <message>
        <source>True wind direction</source>
        <translation>Direction du vent réel</translation>
    </message>
    <message>
        <source>computed</source>
        <translation>calculé</translation>
    </message>
    <message>
        <source>instruments</source>
        <translation>instruments</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>ligne %1</translation>
    </message>
    <message>
        <source>%1 kn</source>
        <translation>%1 nd</translation>
    </message>
    <message>
        <source>No true wind</source>
        <translation>Aucun vent réel</translation>
    </message>
    <message>
        <source>No direction: no heading came with the wind</source>
        <translation>Aucune direction : aucun cap n’est venu avec le vent</translation>
    </message>
</context>
<context>
    <name>CTriangleWords</name>
    <message>
        <source>Wind triangle, blank</source>
        <translation>Triangle des vents, vide</translation>
    </message>
    <message>
        <source>Wind triangle, scale %1 knots</source>
        <translation>Triangle des vents, échelle %1 nœuds</translation>
    </message>
    <message>
        <source>Blank until the edited values are computed.</source>
        <translation>Vide jusqu&apos;au calcul des valeurs modifiées.</translation>
    </message>
    <message>
        <source>to port</source>
        <translation>à bâbord</translation>
    </message>
    <message>
        <source>to starboard</source>
        <translation>à tribord</translation>
    </message>
    <message>
        <source>on the centre line</source>
        <translation>dans l&apos;axe</translation>
    </message>
    <message>
        <source>Boat speed %1 knots. Apparent wind %2 knots, %3 degrees off the bow %4. True wind %5 knots, %6 degrees off the bow %4.</source>
        <translation>Vitesse du bateau %1 nœuds. Vent apparent %2 nœuds, %3 degrés par rapport à l&apos;étrave %4. Vent réel %5 nœuds, %6 degrés par rapport à l&apos;étrave %4.</translation>
    </message>
    <message>
        <source>Boat speed %1 knots. Apparent wind %2 knots, %3 degrees off the bow %4. True wind not known.</source>
        <translation>Vitesse du bateau %1 nœuds. Vent apparent %2 nœuds, %3 degrés par rapport à l&apos;étrave %4. Vent réel inconnu.</translation>
    </message>
</context>
<context>
    <name>CWindHistoryPanel</name>
    <message>
        <source>No true wind in the span yet</source>
        <translation>Pas encore de vent réel dans la période</translation>
    </message>
    <message>
        <source>Speed: mean %1 kn, least %2, most %3</source>
        <translation>Vitesse : moyenne %1 nd, minimum %2, maximum %3</translation>
    </message>
    <message>
        <source>Direction: mean %1, from %2 to %3</source>
        <translation>Direction : moyenne %1, de %2 à %3</translation>
    </message>
    <message>
        <source>Direction unknown: no heading came with the wind</source>
        <translation>Direction inconnue : aucun cap n’est venu avec le vent</translation>
    </message>
    <message>
        <source>Steady since the start</source>
        <translation>Stable depuis le début</translation>
    </message>
    <message>
        <source>Veered %1 since the start</source>
        <translation>Tourné de %1 à droite depuis le début</translation>
    </message>
    <message>
        <source>Backed %1 since the start</source>
        <translation>Tourné de %1 à gauche depuis le début</translation>
    </message>
    <message>
        <source>Wind history</source>
        <translation>Historique du vent</translation>
    </message>
    <message>
        <source>True wind over the span</source>
        <translation>Vent réel sur la période</translation>
    </message>
    <message>
        <source>True wind of the last %1 minutes</source>
        <translation>Vent réel des %1 dernières minutes</translation>
    </message>
</context>
<context>
    <name>CWindRose</name>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>E</source>
        <translation>E</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>W</source>
        <translation>O</translation>
    </message>
    <message>
        <source>%1 degrees to port</source>
        <translation>%1 degrés à bâbord</translation>
    </message>
    <message>
        <source>%1 degrees to starboard</source>
        <translation>%1 degrés à tribord</translation>
    </message>
    <message>
        <source>Wind rose</source>
        <translation>Rose des vents</translation>
    </message>
    <message>
        <source>North up</source>
        <translation>Nord en haut</translation>
    </message>
    <message>
        <source>Head up</source>
        <translation>Cap en haut</translation>
    </message>
    <message>
        <source>Apparent wind %1</source>
        <translation>Vent apparent %1</translation>
    </message>
    <message>
        <source>True wind %1</source>
        <translation>Vent réel %1</translation>
    </message>
    <message>
        <source>from %1</source>
        <translation>du %1</translation>
    </message>
    <message>
        <source>No wind</source>
        <translation>Pas de vent</translation>
    </message>
    <message>
        <source>Stale</source>
        <translation>Périmé</translation>
    </message>
    <message>
        <source>A</source>
        <extracomment>The letter at the apparent wind&apos;s pointer on the wind rose.</extracomment>
        <translation>A</translation>
    </message>
    <message>
        <source>T</source>
        <extracomment>The letter at the true wind&apos;s pointer on the wind rose.</extracomment>
        <translation>R</translation>
    </message>
</context>
</TS>
