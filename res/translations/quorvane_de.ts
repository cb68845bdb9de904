<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>Harbrook Quorvane ver %1</source>
        <translation>Harbrook Quorvane Version %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Click here to &amp;visit Harbrook website now</source>
        <translation>Hier &amp;klicken für die Website von Harbrook</translation>
    </message>
    <message>
        <source>About Quorvane</source>
        <translation>Über Quorvane</translation>
    </message>
    <message>
        <source>(C) 2026 Harbrook Marine, a fictional maker</source>
        <translation>(C) 2026 Harbrook Marine, ein erfundener Hersteller</translation>
    </message>
    <message>
        <source>Phone 555-0100   Fax 555-0199</source>
        <translation>Telefon 555-0100   Fax 555-0199</translation>
    </message>
    <message>
        <source>For Harbrook products and services visit www.harbrook.example</source>
        <translation>Produkte und Service von Harbrook: www.harbrook.example</translation>
    </message>
</context>
<context>
    <name>CCalibrationDialog</name>
    <message>
        <source>&amp;Use the boat file at once</source>
        <translation>Die Bootsdatei sofort &amp;verwenden</translation>
    </message>
    <message>
        <source>Calibrate from Logs</source>
        <translation>Aus Aufzeichnungen kalibrieren</translation>
    </message>
    <message>
        <source>Reading the logs</source>
        <translation>Die Aufzeichnungen werden gelesen</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>True wind over the logs</source>
        <translation>Wahrer Wind über die Aufzeichnungen</translation>
    </message>
    <message>
        <source>&amp;Save Boat File...</source>
        <translation>Bootsdatei &amp;speichern...</translation>
    </message>
    <message>
        <source>Save Boat File</source>
        <translation>Bootsdatei speichern</translation>
    </message>
    <message>
        <source>Boat files (*.toml)</source>
        <translation>Bootsdateien (*.toml)</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>CConnectDialog</name>
    <message>
        <source>&amp;UDP: the instruments send to this computer</source>
        <translation>&amp;UDP: die Instrumente senden an diesen Computer</translation>
    </message>
    <message>
        <source>&amp;TCP: a multiplexer serves them</source>
        <translation>&amp;TCP: ein Multiplexer liefert sie</translation>
    </message>
    <message>
        <source>UDP port</source>
        <translation>UDP-Port</translation>
    </message>
    <message>
        <source>TCP port</source>
        <translation>TCP-Port</translation>
    </message>
    <message>
        <source>Connect to Instruments</source>
        <translation>Mit den Instrumenten verbinden</translation>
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
        <translation>TCP-Host</translation>
    </message>
    <message>
        <source>P&amp;ort:</source>
        <translation>P&amp;ort:</translation>
    </message>
    <message>
        <source>&amp;Host:</source>
        <translation>&amp;Host:</translation>
    </message>
    <message>
        <source>Po&amp;rt:</source>
        <translation>Po&amp;rt:</translation>
    </message>
    <message>
        <source>&amp;Connect</source>
        <translation>&amp;Verbinden</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>&amp;Signal K: a server&apos;s stream, over TCP</source>
        <translation>&amp;Signal K: der Datenstrom eines Servers, über TCP</translation>
    </message>
    <message>
        <source>S&amp;erial port: an adapter on this computer</source>
        <translation>S&amp;erielle Schnittstelle: ein Adapter an diesem Computer</translation>
    </message>
    <message>
        <source>Serial port</source>
        <translation>Serielle Schnittstelle</translation>
    </message>
    <message>
        <source>Serial device</source>
        <translation>Serielles Gerät</translation>
    </message>
    <message>
        <source>&amp;Device:</source>
        <translation>&amp;Gerät:</translation>
    </message>
    <message>
        <source>S&amp;peed:</source>
        <translation>&amp;Baudrate:</translation>
    </message>
    <message>
        <source>Serial speed</source>
        <translation>Serielle Baudrate</translation>
    </message>
</context>
<context>
    <name>CDampingChoice</name>
    <message>
        <source>&amp;No Damping</source>
        <translation>&amp;Keine Dämpfung</translation>
    </message>
    <message>
        <source>&amp;%1 Seconds</source>
        <translation>&amp;%1 Sekunden</translation>
    </message>
</context>
<context>
    <name>CDataExchange</name>
    <message>
        <source>Please enter a number.</source>
        <translation>Bitte eine Zahl eingeben.</translation>
    </message>
    <message>
        <source>Please enter a number between %1 and %2.</source>
        <translation>Bitte eine Zahl zwischen %1 und %2 eingeben.</translation>
    </message>
</context>
<context>
    <name>CInstrumentDisplay</name>
    <message>
        <source>Quorvane Instruments</source>
        <translation>Quorvane Instrumente</translation>
    </message>
    <message>
        <source>&amp;Instruments</source>
        <translation>&amp;Instrumente</translation>
    </message>
    <message>
        <source>&amp;Full Screen Instruments</source>
        <translation>&amp;Vollbild-Instrumente</translation>
    </message>
    <message>
        <source>&amp;Knots</source>
        <translation>&amp;Knoten</translation>
    </message>
    <message>
        <source>&amp;Metres per Second</source>
        <translation>&amp;Meter pro Sekunde</translation>
    </message>
    <message>
        <source>K&amp;ilometres per Hour</source>
        <translation>K&amp;ilometer pro Stunde</translation>
    </message>
    <message>
        <source>&amp;Beaufort</source>
        <translation>&amp;Beaufort</translation>
    </message>
    <message>
        <source>&amp;Head Up</source>
        <translation>&amp;Bug oben</translation>
    </message>
    <message>
        <source>&amp;North Up</source>
        <translation>&amp;Nord oben</translation>
    </message>
    <message>
        <source>&amp;Wind Speed Unit</source>
        <translation>Einheit der &amp;Windgeschwindigkeit</translation>
    </message>
    <message>
        <source>B&amp;oat Speed Unit</source>
        <translation>Einheit der Boots&amp;geschwindigkeit</translation>
    </message>
    <message>
        <source>Wind &amp;Rose</source>
        <translation>Wind&amp;rose</translation>
    </message>
</context>
<context>
    <name>CInstrumentPresenter</name>
    <message>
        <source>no speed through water</source>
        <translation>keine Fahrt durchs Wasser</translation>
    </message>
    <message>
        <source>no apparent wind</source>
        <translation>kein scheinbarer Wind</translation>
    </message>
    <message>
        <source>no data</source>
        <translation>keine Daten</translation>
    </message>
    <message>
        <source>&amp;Disconnect</source>
        <translation>&amp;Trennen</translation>
    </message>
    <message>
        <source>C&amp;lose Log</source>
        <translation>Aufzeichnung &amp;schließen</translation>
    </message>
    <message>
        <source>&amp;Hold</source>
        <translation>&amp;Halten</translation>
    </message>
    <message>
        <source>Hold the shown values (Space)</source>
        <translation>Die gezeigten Werte halten (Leertaste)</translation>
    </message>
    <message>
        <source>Cannot read the instruments from &quot;%1&quot;:
%2</source>
        <translation>Die Instrumente lassen sich nicht von „%1“ lesen:
%2</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;.
%2</source>
        <translation>„%1“ lässt sich nicht öffnen.
%2</translation>
    </message>
    <message>
        <source>Held</source>
        <translation>Gehalten</translation>
    </message>
    <message>
        <source>no line used</source>
        <translation>keine Zeile verwendet</translation>
    </message>
</context>
<context>
    <name>CInstrumentView</name>
    <message>
        <source>True wind speed</source>
        <translation>Wahre Windgeschwindigkeit</translation>
    </message>
    <message>
        <source>True wind angle</source>
        <translation>Wahrer Windwinkel</translation>
    </message>
    <message>
        <source>True wind direction</source>
        <translation>Wahre Windrichtung</translation>
    </message>
    <message>
        <source>Apparent wind speed</source>
        <translation>Scheinbare Windgeschwindigkeit</translation>
    </message>
    <message>
        <source>Apparent wind angle</source>
        <translation>Scheinbarer Windwinkel</translation>
    </message>
    <message>
        <source>Boat speed</source>
        <translation>Bootsgeschwindigkeit</translation>
    </message>
    <message>
        <source>VMG</source>
        <translation>VMG</translation>
    </message>
    <message>
        <source>Ground wind speed</source>
        <translation>Wind über Grund</translation>
    </message>
    <message>
        <source>Ground wind direction</source>
        <translation>Windrichtung über Grund</translation>
    </message>
    <message>
        <source>Instruments</source>
        <translation>Instrumente</translation>
    </message>
    <message>
        <source>Stale: nothing fresh has come from the instruments</source>
        <translation>Veraltet: von den Instrumenten kam nichts Neues</translation>
    </message>
    <message>
        <source>° stbd</source>
        <extracomment>Beside an angle off the bow on the instrument view: degrees, and the side, short.</extracomment>
        <translation>° Stb</translation>
    </message>
    <message>
        <source>° port</source>
        <translation>° Bb</translation>
    </message>
    <message>
        <source>%1 degrees to starboard</source>
        <translation>%1 Grad an Steuerbord</translation>
    </message>
    <message>
        <source>%1 degrees to port</source>
        <translation>%1 Grad an Backbord</translation>
    </message>
    <message>
        <source>° T</source>
        <extracomment>Beside a direction against true north.</extracomment>
        <translation>° rw</translation>
    </message>
    <message>
        <source>%1 degrees true</source>
        <translation>%1 Grad rechtweisend</translation>
    </message>
    <message>
        <source>° M</source>
        <extracomment>Beside a direction against magnetic north.</extracomment>
        <translation>° mw</translation>
    </message>
    <message>
        <source>%1 degrees magnetic</source>
        <translation>%1 Grad missweisend</translation>
    </message>
    <message>
        <source>°</source>
        <translation>°</translation>
    </message>
    <message>
        <source>%1 degrees</source>
        <translation>%1 Grad</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Unknown: %1</source>
        <translation>Unbekannt: %1</translation>
    </message>
</context>
<context>
    <name>CLiveSession</name>
    <message>
        <source>apparent wind %1 s ago</source>
        <translation>scheinbarer Wind vor %1 s</translation>
    </message>
    <message>
        <source>%1 lines a second, %2 used</source>
        <translation>%1 Zeilen je Sekunde, %2 verwendet</translation>
    </message>
</context>
<context>
    <name>CLogFile</name>
    <message>
        <source>It is a folder.</source>
        <translation>Es ist ein Ordner.</translation>
    </message>
    <message>
        <source>It is a named pipe, not a file.</source>
        <translation>Es ist eine benannte Pipe, keine Datei.</translation>
    </message>
    <message>
        <source>It is a device, not a file.</source>
        <translation>Es ist ein Gerät, keine Datei.</translation>
    </message>
</context>
<context>
    <name>CLogPanel</name>
    <message>
        <source>line %1</source>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <source>Pla&amp;y</source>
        <translation>Abs&amp;pielen</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>%1x</source>
        <translation>%1x</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>Abspielgeschwindigkeit</translation>
    </message>
    <message>
        <source>Log position</source>
        <translation>Stelle in der Aufzeichnung</translation>
    </message>
    <message>
        <source>Pa&amp;use</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>&amp;Rate:</source>
        <translation>&amp;Tempo:</translation>
    </message>
</context>
<context>
    <name>CLogSession</name>
    <message>
        <source>%1 has no apparent wind with a speed through water: there is nothing to show.</source>
        <translation>%1 enthält keinen scheinbaren Wind mit einer Fahrt durchs Wasser: es gibt nichts zu zeigen.</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;.
%2</source>
        <translation>„%1“ lässt sich nicht lesen.
%2</translation>
    </message>
    <message>
        <source>Opening %1</source>
        <translation>%1 wird geöffnet</translation>
    </message>
    <message>
        <source>%1 true winds from %2 lines</source>
        <translation>%1 wahre Winde aus %2 Zeilen</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Help and True Wind Discussion</source>
        <translation>&amp;Hilfe und Erläuterung des wahren Windes</translation>
    </message>
    <message>
        <source>&amp;About Quorvane...</source>
        <translation>&amp;Über Quorvane...</translation>
    </message>
    <message>
        <source>V&amp;iew</source>
        <translation>Ansi&amp;cht</translation>
    </message>
    <message>
        <source>&amp;Damping</source>
        <translation>&amp;Dämpfung</translation>
    </message>
    <message>
        <source>&amp;Connect to Instruments...</source>
        <translation>Mit den &amp;Instrumenten verbinden...</translation>
    </message>
    <message>
        <source>&amp;Open Log...</source>
        <translation>&amp;Aufzeichnung öffnen...</translation>
    </message>
    <message>
        <source>Instruments</source>
        <translation>Instrumente</translation>
    </message>
    <message>
        <source>Opening the log</source>
        <translation>Die Aufzeichnung wird geöffnet</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Aufzeichnung</translation>
    </message>
    <message>
        <source>Open Log</source>
        <translation>Aufzeichnung öffnen</translation>
    </message>
    <message>
        <source>NMEA 0183 logs (*.log *.nmea *.txt);;All files (*)</source>
        <translation>NMEA-0183-Aufzeichnungen (*.log *.nmea *.txt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>&amp;Boat File...</source>
        <translation>Boots&amp;datei...</translation>
    </message>
    <message>
        <source>&amp;Forget Boat File</source>
        <translation>Bootsdatei &amp;vergessen</translation>
    </message>
    <message>
        <source>Boat file</source>
        <translation>Bootsdatei</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>Boat File</source>
        <translation>Bootsdatei</translation>
    </message>
    <message>
        <source>Boat files (*.toml);;All files (*)</source>
        <translation>Bootsdateien (*.toml);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Boat: %1</source>
        <translation>Boot: %1</translation>
    </message>
    <message>
        <source>Calibrate from Lo&amp;gs...</source>
        <translation>Aus Aufzeichnungen &amp;kalibrieren...</translation>
    </message>
    <message>
        <source>Calibrate from Logs</source>
        <translation>Aus Aufzeichnungen kalibrieren</translation>
    </message>
    <message>
        <source>&amp;Night</source>
        <translation>&amp;Nachtmodus</translation>
    </message>
    <message>
        <source>&amp;Off</source>
        <translation>&amp;Aus</translation>
    </message>
    <message>
        <source>&amp;%1 Minutes</source>
        <translation>&amp;%1 Minuten</translation>
    </message>
    <message>
        <source>Wind History</source>
        <translation>Windverlauf</translation>
    </message>
    <message>
        <source>Wind Histor&amp;y</source>
        <translation>Windverl&amp;auf</translation>
    </message>
</context>
<context>
    <name>CNavigationPanel</name>
    <message>
        <source>Leeway:</source>
        <translation>Abdrift:</translation>
    </message>
    <message>
        <source>Degrees off the heading</source>
        <translation>Grad vom Steuerkurs</translation>
    </message>
    <message>
        <source>Heel:</source>
        <translation>Krängung:</translation>
    </message>
    <message>
        <source>Degrees</source>
        <translation>Grad</translation>
    </message>
    <message>
        <source>Ground wind speed:</source>
        <translation>Wind über Grund:</translation>
    </message>
    <message>
        <source>Ground wind direction:</source>
        <translation>Windrichtung über Grund:</translation>
    </message>
    <message>
        <source>Degrees true, where it comes from</source>
        <translation>Grad rechtweisend, woher er weht</translation>
    </message>
    <message>
        <source>Current set:</source>
        <translation>Stromrichtung:</translation>
    </message>
    <message>
        <source>Degrees true, where it flows to</source>
        <translation>Grad rechtweisend, wohin er setzt</translation>
    </message>
    <message>
        <source>Current drift:</source>
        <translation>Stromstärke:</translation>
    </message>
    <message>
        <source>VMG:</source>
        <translation>VMG:</translation>
    </message>
    <message>
        <source>No heel sensor</source>
        <translation>Kein Krängungssensor</translation>
    </message>
    <message>
        <source>No leeway coefficient</source>
        <translation>Kein Abdriftbeiwert</translation>
    </message>
    <message>
        <source>Below half a knot through the water</source>
        <translation>Unter einem halben Knoten Fahrt durchs Wasser</translation>
    </message>
    <message>
        <source>No GPS</source>
        <translation>Kein GPS</translation>
    </message>
    <message>
        <source>No heading</source>
        <translation>Kein Kurs</translation>
    </message>
    <message>
        <source>Magnetic heading and no variation</source>
        <translation>Missweisender Kurs ohne Missweisung</translation>
    </message>
    <message>
        <source>Calm</source>
        <translation>Flaute</translation>
    </message>
    <message>
        <source>No fresh data</source>
        <translation>Keine frischen Daten</translation>
    </message>
    <message>
        <source>%1° to starboard</source>
        <translation>%1° nach Steuerbord</translation>
    </message>
    <message>
        <source>%1° to port</source>
        <translation>%1° nach Backbord</translation>
    </message>
    <message>
        <source>%1°</source>
        <translation>%1°</translation>
    </message>
    <message>
        <source>%1 T</source>
        <extracomment>A direction against true north.</extracomment>
        <translation>%1 rw</translation>
    </message>
    <message>
        <source>%1 towards the true wind</source>
        <translation>%1 gegen den wahren Wind</translation>
    </message>
</context>
<context>
    <name>CQuorvaneApp</name>
    <message>
        <source>Cannot open &quot;%1&quot;.
%2</source>
        <translation>„%1“ lässt sich nicht öffnen.
%2</translation>
    </message>
    <message>
        <source>%1 is a log of %2 MB. Its rows would take about %3 MB of this computer&apos;s %4 MB of memory, which may leave too little for the rest.
Read it all the same?</source>
        <translation>%1 ist eine Aufzeichnung von %2 MB. Ihre Zeilen würden etwa %3 MB der %4 MB Arbeitsspeicher dieses Computers belegen, sodass für anderes zu wenig bleiben kann.
Trotzdem lesen?</translation>
    </message>
    <message>
        <source>Cannot use the boat file &quot;%1&quot;.
%2</source>
        <translation>Die Bootsdatei „%1“ lässt sich nicht verwenden.
%2</translation>
    </message>
</context>
<context>
    <name>CQuorvaneView</name>
    <message>
        <source>&amp;Port</source>
        <translation>&amp;Backbord</translation>
    </message>
    <message>
        <source>&amp;Starboard</source>
        <translation>&amp;Steuerbord</translation>
    </message>
    <message>
        <source>&amp;Compute True Wind</source>
        <translation>Wahren Wind berech&amp;nen</translation>
    </message>
    <message>
        <source>&amp;10 Knots</source>
        <translation>&amp;10 Knoten</translation>
    </message>
    <message>
        <source>&amp;20 Knots</source>
        <translation>&amp;20 Knoten</translation>
    </message>
    <message>
        <source>&amp;30 Knots</source>
        <translation>&amp;30 Knoten</translation>
    </message>
    <message>
        <source>&amp;40 Knots</source>
        <translation>&amp;40 Knoten</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Maßstab</translation>
    </message>
    <message>
        <source>&amp;True Wind Speed =</source>
        <translation>W&amp;ahrer Wind =</translation>
    </message>
    <message>
        <source>True Wind Ang&amp;le =</source>
        <translation>Wahrer W&amp;indwinkel =</translation>
    </message>
    <message>
        <source>&amp;Vessel Speed =</source>
        <translation>&amp;Fahrt =</translation>
    </message>
    <message>
        <source>Vessel H&amp;eading =</source>
        <translation>&amp;Kurs =</translation>
    </message>
    <message>
        <source>&amp;Apparent Wind Speed =</source>
        <translation>Scheinbarer &amp;Wind =</translation>
    </message>
    <message>
        <source>Apparent Wind A&amp;ngle =</source>
        <translation>Scheinbarer Wink&amp;el =</translation>
    </message>
    <message>
        <source>Drag yellow dots for new computation     Right click drags all</source>
        <translation>Gelbe Punkte ziehen: neu berechnen     Rechtsklick: alles verschieben</translation>
    </message>
    <message>
        <source>True Wind &amp;Direction =</source>
        <translation>Wahre Wind&amp;richtung =</translation>
    </message>
    <message>
        <source>The triangle is larger than the box.</source>
        <translation>Das Dreieck ragt über das Diagramm hinaus.</translation>
    </message>
    <message>
        <source>Knots, 0 to 40</source>
        <translation>Knoten, 0 bis 40</translation>
    </message>
    <message>
        <source>Degrees, compass, 0 to 360</source>
        <translation>Grad, Kompass, 0 bis 360</translation>
    </message>
    <message>
        <source>Knots, 0 to 60</source>
        <translation>Knoten, 0 bis 60</translation>
    </message>
    <message>
        <source>Degrees off the bow, 0 to 180</source>
        <translation>Grad vom Bug, 0 bis 180</translation>
    </message>
    <message>
        <source>Knots</source>
        <translation>Knoten</translation>
    </message>
    <message>
        <source>Degrees off the bow</source>
        <translation>Grad vom Bug</translation>
    </message>
    <message>
        <source>Degrees, compass</source>
        <translation>Grad, Kompass</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>No room for more in this field</source>
        <translation>Kein Platz mehr in diesem Feld</translation>
    </message>
    <message>
        <source>True wind %1 %2, %3 degrees off the bow, direction %4 degrees</source>
        <translation>Wahrer Wind %1 %2, %3 Grad vom Bug, Richtung %4 Grad</translation>
    </message>
    <message>
        <source>Digits and a decimal point only: for a wind from port, choose Port</source>
        <translation>Nur Ziffern und ein Dezimalpunkt; die Windseite mit „Backbord“ wählen</translation>
    </message>
    <message>
        <source>Digits and a decimal point only</source>
        <translation>Nur Ziffern und ein Dezimalpunkt</translation>
    </message>
    <message>
        <source>The triangle does not fit on %1</source>
        <translation>Das Dreieck ist zu groß für %1</translation>
    </message>
    <message>
        <source>Degrees true</source>
        <translation>Grad rechtweisend</translation>
    </message>
    <message>
        <source>T</source>
        <extracomment>Beside the true wind direction: against the true heading.</extracomment>
        <translation>rw</translation>
    </message>
    <message>
        <source>Degrees magnetic</source>
        <translation>Grad missweisend</translation>
    </message>
    <message>
        <source>M</source>
        <extracomment>Beside the true wind direction: against the magnetic heading.</extracomment>
        <translation>mw</translation>
    </message>
</context>
<context>
    <name>CReaderText</name>
    <message>
        <source>connection lost: %1; trying again in %2 s</source>
        <translation>Verbindung verloren: %1; neuer Versuch in %2 s</translation>
    </message>
    <message>
        <source>cannot connect: %1; trying again in %2 s</source>
        <translation>keine Verbindung: %1; neuer Versuch in %2 s</translation>
    </message>
    <message>
        <source>looking up %1</source>
        <translation>suche %1</translation>
    </message>
    <message>
        <source>connecting to %1</source>
        <translation>verbinde mit %1</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>verbunden</translation>
    </message>
    <message>
        <source>no answer in %1 s</source>
        <translation>keine Antwort in %1 s</translation>
    </message>
    <message>
        <source>nothing received in %1 s</source>
        <translation>nichts empfangen in %1 s</translation>
    </message>
    <message>
        <source>closed by the other end</source>
        <translation>von der Gegenseite geschlossen</translation>
    </message>
    <message>
        <source>cannot send the subscription: %1</source>
        <translation>das Abonnement kann nicht gesendet werden: %1</translation>
    </message>
    <message>
        <source>sent in part</source>
        <translation>nur zum Teil gesendet</translation>
    </message>
    <message>
        <source>cannot receive: %1</source>
        <translation>Empfang nicht möglich: %1</translation>
    </message>
    <message>
        <source>cannot look up %1: %2</source>
        <translation>%1 kann nicht aufgelöst werden: %2</translation>
    </message>
    <message>
        <source>cannot find %1: %2</source>
        <translation>%1 nicht gefunden: %2</translation>
    </message>
    <message>
        <source>cannot listen on %1: %2 is not a numeric address (%3)</source>
        <translation>auf %1 kann nicht empfangen werden: %2 ist keine numerische Adresse (%3)</translation>
    </message>
    <message>
        <source>cannot listen on %1: another program already listens on this port; programs share a port only for broadcast datagrams, each listening on 0.0.0.0, :: or the broadcast address</source>
        <translation>auf %1 kann nicht empfangen werden: ein anderes Programm empfängt schon auf diesem Port; Programme teilen sich einen Port nur für Broadcast-Datagramme, jedes auf 0.0.0.0, :: oder der Broadcast-Adresse</translation>
    </message>
    <message>
        <source>cannot listen on %1: %2</source>
        <translation>auf %1 kann nicht empfangen werden: %2</translation>
    </message>
    <message>
        <source>Connection refused</source>
        <translation>Verbindungsaufbau abgelehnt</translation>
    </message>
    <message>
        <source>Connection reset by peer</source>
        <translation>Verbindung vom Gegenüber zurückgesetzt</translation>
    </message>
    <message>
        <source>Connection timed out</source>
        <translation>Zeitüberschreitung der Verbindung</translation>
    </message>
    <message>
        <source>Software caused connection abort</source>
        <translation>Verbindung durch Software abgebrochen</translation>
    </message>
    <message>
        <source>No route to host</source>
        <translation>Keine Route zum Zielrechner</translation>
    </message>
    <message>
        <source>Network is unreachable</source>
        <translation>Netzwerk nicht erreichbar</translation>
    </message>
    <message>
        <source>Network is down</source>
        <translation>Netzwerk nicht aktiv</translation>
    </message>
    <message>
        <source>Host is down</source>
        <translation>Zielrechner nicht aktiv</translation>
    </message>
    <message>
        <source>Address already in use</source>
        <translation>Adresse wird bereits verwendet</translation>
    </message>
    <message>
        <source>Cannot assign requested address</source>
        <translation>Angeforderte Adresse kann nicht zugewiesen werden</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Keine Berechtigung</translation>
    </message>
    <message>
        <source>Broken pipe</source>
        <translation>Verbindung unterbrochen (broken pipe)</translation>
    </message>
    <message>
        <source>Name or service not known</source>
        <translation>Name oder Dienst nicht bekannt</translation>
    </message>
    <message>
        <source>Temporary failure in name resolution</source>
        <translation>Vorübergehender Fehler bei der Namensauflösung</translation>
    </message>
    <message>
        <source>No address associated with hostname</source>
        <translation>Dem Rechnernamen ist keine Adresse zugeordnet</translation>
    </message>
</context>
<context>
    <name>CResultField</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
</context>
<context>
    <name>CShellCommands</name>
    <message>
        <source>Quorvane.pdf not found.  File must be in same folder as %1</source>
        <translation>Quorvane.pdf nicht gefunden.  Die Datei muss im selben Ordner liegen wie %1</translation>
    </message>
    <message>
        <source>No program to open Quorvane.pdf was found.
The help document is %1</source>
        <translation>Kein Programm zum Öffnen von Quorvane.pdf gefunden.
Das Hilfedokument ist %1</translation>
    </message>
    <message>
        <source>No program to open the web site was found.
Its address is %1</source>
        <translation>Kein Programm zum Öffnen der Website gefunden.
Ihre Adresse ist %1</translation>
    </message>
</context>
<context>
    <name>CSpeedText</name>
    <message>
        <source>kn</source>
        <translation>kn</translation>
    </message>
    <message>
        <source>knots</source>
        <translation>Knoten</translation>
    </message>
    <message>
        <source>m/s</source>
        <translation>m/s</translation>
    </message>
    <message>
        <source>metres per second</source>
        <translation>Meter pro Sekunde</translation>
    </message>
    <message>
        <source>km/h</source>
        <translation>km/h</translation>
    </message>
    <message>
        <source>kilometres per hour</source>
        <translation>Kilometer pro Stunde</translation>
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
        <translation>Wahrer Wind über die Aufzeichnung</translation>
    </message>
    <message>
        <source>True wind speed, knots</source>
        <translation>Wahre Windgeschwindigkeit, Knoten</translation>
    </message>
    <message>
        <source>True wind direction</source>
        <translation>Wahre Windrichtung</translation>
    </message>
    <message>
        <source>computed</source>
        <translation>berechnet</translation>
    </message>
    <message>
        <source>instruments</source>
        <translation>Instrumente</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <source>%1 kn</source>
        <translation>%1 kn</translation>
    </message>
    <message>
        <source>No true wind</source>
        <translation>Kein wahrer Wind</translation>
    </message>
    <message>
        <source>No direction: no heading came with the wind</source>
        <translation>Keine Richtung: Mit dem Wind kam kein Kurs</translation>
    </message>
</context>
<context>
    <name>CTriangleWords</name>
    <message>
        <source>Wind triangle, blank</source>
        <translation>Winddreieck, leer</translation>
    </message>
    <message>
        <source>Wind triangle, scale %1 knots</source>
        <translation>Winddreieck, Maßstab %1 Knoten</translation>
    </message>
    <message>
        <source>Blank until the edited values are computed.</source>
        <translation>Leer, bis die geänderten Werte berechnet sind.</translation>
    </message>
    <message>
        <source>to port</source>
        <translation>an Backbord</translation>
    </message>
    <message>
        <source>to starboard</source>
        <translation>an Steuerbord</translation>
    </message>
    <message>
        <source>on the centre line</source>
        <translation>auf der Mittschiffslinie</translation>
    </message>
    <message>
        <source>Boat speed %1 knots. Apparent wind %2 knots, %3 degrees off the bow %4. True wind %5 knots, %6 degrees off the bow %4.</source>
        <translation>Fahrt %1 Knoten. Scheinbarer Wind %2 Knoten, %3 Grad vom Bug %4. Wahrer Wind %5 Knoten, %6 Grad vom Bug %4.</translation>
    </message>
    <message>
        <source>Boat speed %1 knots. Apparent wind %2 knots, %3 degrees off the bow %4. True wind not known.</source>
        <translation>Fahrt %1 Knoten. Scheinbarer Wind %2 Knoten, %3 Grad vom Bug %4. Wahrer Wind nicht bekannt.</translation>
    </message>
</context>
<context>
    <name>CWindHistoryPanel</name>
    <message>
        <source>No true wind in the span yet</source>
        <translation>Noch kein wahrer Wind in der Spanne</translation>
    </message>
    <message>
        <source>Speed: mean %1 kn, least %2, most %3</source>
        <translation>Geschwindigkeit: Mittel %1 kn, kleinste %2, größte %3</translation>
    </message>
    <message>
        <source>Direction: mean %1, from %2 to %3</source>
        <translation>Richtung: Mittel %1, von %2 bis %3</translation>
    </message>
    <message>
        <source>Direction unknown: no heading came with the wind</source>
        <translation>Richtung unbekannt: Mit dem Wind kam kein Kurs</translation>
    </message>
    <message>
        <source>Steady since the start</source>
        <translation>Beständig seit Beginn</translation>
    </message>
    <message>
        <source>Veered %1 since the start</source>
        <translation>Seit Beginn um %1 rechtsgedreht</translation>
    </message>
    <message>
        <source>Backed %1 since the start</source>
        <translation>Seit Beginn um %1 linksgedreht</translation>
    </message>
    <message>
        <source>Wind history</source>
        <translation>Windverlauf</translation>
    </message>
    <message>
        <source>True wind over the span</source>
        <translation>Wahrer Wind über die Spanne</translation>
    </message>
    <message>
        <source>True wind of the last %1 minutes</source>
        <translation>Wahrer Wind der letzten %1 Minuten</translation>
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
        <translation>O</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <source>%1 degrees to port</source>
        <translation>%1 Grad an Backbord</translation>
    </message>
    <message>
        <source>%1 degrees to starboard</source>
        <translation>%1 Grad an Steuerbord</translation>
    </message>
    <message>
        <source>Wind rose</source>
        <translation>Windrose</translation>
    </message>
    <message>
        <source>North up</source>
        <translation>Nord oben</translation>
    </message>
    <message>
        <source>Head up</source>
        <translation>Bug oben</translation>
    </message>
    <message>
        <source>Apparent wind %1</source>
        <translation>Scheinbarer Wind %1</translation>
    </message>
    <message>
        <source>True wind %1</source>
        <translation>Wahrer Wind %1</translation>
    </message>
    <message>
        <source>from %1</source>
        <translation>aus %1</translation>
    </message>
    <message>
        <source>No wind</source>
        <translation>Kein Wind</translation>
    </message>
    <message>
        <source>Stale</source>
        <translation>Veraltet</translation>
    </message>
    <message>
        <source>A</source>
        <extracomment>The letter at the apparent wind&apos;s pointer on the wind rose.</extracomment>
        <translation>S</translation>
    </message>
    <message>
        <source>T</source>
        <extracomment>The letter at the true wind&apos;s pointer on the wind rose.</extracomment>
        <translation>W</translation>
    </message>
</context>
</TS>
