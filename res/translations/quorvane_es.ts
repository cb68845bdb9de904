<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>Harbrook Quorvane ver %1</source>
        <translation>Harbrook Quorvane versión %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Click here to &amp;visit Harbrook website now</source>
        <translation>&amp;Visitar el sitio web de Harbrook</translation>
    </message>
    <message>
        <source>About Quorvane</source>
        <translation>Acerca de Quorvane</translation>
    </message>
    <message>
        <source>(C) 2026 Harbrook Marine, a fictional maker</source>
        <translation>(C) 2026 Harbrook Marine, un fabricante ficticio</translation>
    </message>
    <message>
        <source>Phone 555-0100   Fax 555-0199</source>
        <translation>Teléfono 555-0100   Fax 555-0199</translation>
    </message>
    <message>
        <source>For Harbrook products and services visit www.harbrook.example</source>
        <translation>Productos y servicios de Harbrook: www.harbrook.example</translation>
    </message>
</context>
<context>
    <name>CCalibrationDialog</name>
    <message>
        <source>&amp;Use the boat file at once</source>
        <translation>&amp;Usar el archivo del barco enseguida</translation>
    </message>
    <message>
        <source>Calibrate from Logs</source>
        <translation>Calibrar con registros</translation>
    </message>
    <message>
        <source>Reading the logs</source>
        <translation>Leyendo los registros</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Informe</translation>
    </message>
    <message>
        <source>True wind over the logs</source>
        <translation>Viento real a lo largo de los registros</translation>
    </message>
    <message>
        <source>&amp;Save Boat File...</source>
        <translation>&amp;Guardar el archivo del barco...</translation>
    </message>
    <message>
        <source>Save Boat File</source>
        <translation>Guardar el archivo del barco</translation>
    </message>
    <message>
        <source>Boat files (*.toml)</source>
        <translation>Archivos de barco (*.toml)</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
</context>
<context>
    <name>CConnectDialog</name>
    <message>
        <source>&amp;UDP: the instruments send to this computer</source>
        <translation>&amp;UDP: los instrumentos envían a este ordenador</translation>
    </message>
    <message>
        <source>&amp;TCP: a multiplexer serves them</source>
        <translation>&amp;TCP: un multiplexor los sirve</translation>
    </message>
    <message>
        <source>UDP port</source>
        <translation>Puerto UDP</translation>
    </message>
    <message>
        <source>TCP port</source>
        <translation>Puerto TCP</translation>
    </message>
    <message>
        <source>Connect to Instruments</source>
        <translation>Conectar a los instrumentos</translation>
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
        <translation>Host TCP</translation>
    </message>
    <message>
        <source>P&amp;ort:</source>
        <translation>Puert&amp;o:</translation>
    </message>
    <message>
        <source>&amp;Host:</source>
        <translation>&amp;Host:</translation>
    </message>
    <message>
        <source>Po&amp;rt:</source>
        <translation>Pue&amp;rto:</translation>
    </message>
    <message>
        <source>&amp;Connect</source>
        <translation>&amp;Conectar</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>&amp;Signal K: a server&apos;s stream, over TCP</source>
        <translation>&amp;Signal K: el flujo de un servidor, por TCP</translation>
    </message>
    <message>
        <source>S&amp;erial port: an adapter on this computer</source>
        <translation>Puerto s&amp;erie: un adaptador en este ordenador</translation>
    </message>
    <message>
        <source>Serial port</source>
        <translation>Puerto serie</translation>
    </message>
    <message>
        <source>Serial device</source>
        <translation>Dispositivo serie</translation>
    </message>
    <message>
        <source>&amp;Device:</source>
        <translation>&amp;Dispositivo:</translation>
    </message>
    <message>
        <source>S&amp;peed:</source>
        <translation>&amp;Velocidad:</translation>
    </message>
    <message>
        <source>Serial speed</source>
        <translation>Velocidad serie</translation>
    </message>
</context>
<context>
    <name>CDampingChoice</name>
    <message>
        <source>&amp;No Damping</source>
        <translation>&amp;Sin amortiguación</translation>
    </message>
    <message>
        <source>&amp;%1 Seconds</source>
        <translation>&amp;%1 segundos</translation>
    </message>
</context>
<context>
    <name>CDataExchange</name>
    <message>
        <source>Please enter a number.</source>
        <translation>Introduzca un número.</translation>
    </message>
    <message>
        <source>Please enter a number between %1 and %2.</source>
        <translation>Introduzca un número entre %1 y %2.</translation>
    </message>
</context>
<context>
    <name>CInstrumentDisplay</name>
    <message>
        <source>Quorvane Instruments</source>
        <translation>Quorvane Instrumentos</translation>
    </message>
    <message>
        <source>&amp;Instruments</source>
        <translation>&amp;Instrumentos</translation>
    </message>
    <message>
        <source>&amp;Full Screen Instruments</source>
        <translation>Instrumentos a &amp;pantalla completa</translation>
    </message>
    <message>
        <source>&amp;Knots</source>
        <translation>&amp;Nudos</translation>
    </message>
    <message>
        <source>&amp;Metres per Second</source>
        <translation>&amp;Metros por segundo</translation>
    </message>
    <message>
        <source>K&amp;ilometres per Hour</source>
        <translation>&amp;Kilómetros por hora</translation>
    </message>
    <message>
        <source>&amp;Beaufort</source>
        <translation>&amp;Beaufort</translation>
    </message>
    <message>
        <source>&amp;Head Up</source>
        <translation>&amp;Proa arriba</translation>
    </message>
    <message>
        <source>&amp;North Up</source>
        <translation>&amp;Norte arriba</translation>
    </message>
    <message>
        <source>&amp;Wind Speed Unit</source>
        <translation>Unidad del &amp;viento</translation>
    </message>
    <message>
        <source>B&amp;oat Speed Unit</source>
        <translation>Unidad del &amp;barco</translation>
    </message>
    <message>
        <source>Wind &amp;Rose</source>
        <translation>&amp;Rosa de los vientos</translation>
    </message>
</context>
<context>
    <name>CInstrumentPresenter</name>
    <message>
        <source>no speed through water</source>
        <translation>sin velocidad en el agua</translation>
    </message>
    <message>
        <source>no apparent wind</source>
        <translation>sin viento aparente</translation>
    </message>
    <message>
        <source>no data</source>
        <translation>sin datos</translation>
    </message>
    <message>
        <source>&amp;Disconnect</source>
        <translation>&amp;Desconectar</translation>
    </message>
    <message>
        <source>C&amp;lose Log</source>
        <translation>C&amp;errar registro</translation>
    </message>
    <message>
        <source>&amp;Hold</source>
        <translation>&amp;Congelar</translation>
    </message>
    <message>
        <source>Hold the shown values (Space)</source>
        <translation>Congelar los valores mostrados (Espacio)</translation>
    </message>
    <message>
        <source>Cannot read the instruments from &quot;%1&quot;:
%2</source>
        <translation>No se pueden leer los instrumentos desde «%1»:
%2</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;.
%2</source>
        <translation>No se puede abrir «%1».
%2</translation>
    </message>
    <message>
        <source>Held</source>
        <translation>Congelado</translation>
    </message>
    <message>
        <source>no line used</source>
        <translation>ninguna línea utilizada</translation>
    </message>
</context>
<context>
    <name>CInstrumentView</name>
    <message>
        <source>True wind speed</source>
        <translation>Velocidad del viento real</translation>
    </message>
    <message>
        <source>True wind angle</source>
        <translation>Ángulo del viento real</translation>
    </message>
    <message>
        <source>True wind direction</source>
        <translation>Dirección del viento real</translation>
    </message>
    <message>
        <source>Apparent wind speed</source>
        <translation>Velocidad del viento aparente</translation>
    </message>
    <message>
        <source>Apparent wind angle</source>
        <translation>Ángulo del viento aparente</translation>
    </message>
    <message>
        <source>Boat speed</source>
        <translation>Velocidad del barco</translation>
    </message>
    <message>
        <source>VMG</source>
        <translation>VMG</translation>
    </message>
    <message>
        <source>Ground wind speed</source>
        <translation>Vel. viento sobre el fondo</translation>
    </message>
    <message>
        <source>Ground wind direction</source>
        <translation>Dir. viento sobre el fondo</translation>
    </message>
    <message>
        <source>Instruments</source>
        <translation>Instrumentos</translation>
    </message>
    <message>
        <source>Stale: nothing fresh has come from the instruments</source>
        <translation>Obsoleto: no ha llegado nada reciente de los instrumentos</translation>
    </message>
    <message>
        <source>° stbd</source>
        <extracomment>Beside an angle off the bow on the instrument view: degrees, and the side, short.</extracomment>
        <translation>° er</translation>
    </message>
    <message>
        <source>° port</source>
        <translation>° br</translation>
    </message>
    <message>
        <source>%1 degrees to starboard</source>
        <translation>%1 grados a estribor</translation>
    </message>
    <message>
        <source>%1 degrees to port</source>
        <translation>%1 grados a babor</translation>
    </message>
    <message>
        <source>° T</source>
        <extracomment>Beside a direction against true north.</extracomment>
        <translation>° V</translation>
    </message>
    <message>
        <source>%1 degrees true</source>
        <translation>%1 grados verdaderos</translation>
    </message>
    <message>
        <source>° M</source>
        <extracomment>Beside a direction against magnetic north.</extracomment>
        <translation>° M</translation>
    </message>
    <message>
        <source>%1 degrees magnetic</source>
        <translation>%1 grados magnéticos</translation>
    </message>
    <message>
        <source>°</source>
        <translation>°</translation>
    </message>
    <message>
        <source>%1 degrees</source>
        <translation>%1 grados</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>Unknown: %1</source>
        <translation>Desconocido: %1</translation>
    </message>
</context>
<context>
    <name>CLiveSession</name>
    <message>
        <source>apparent wind %1 s ago</source>
        <translation>viento aparente hace %1 s</translation>
    </message>
    <message>
        <source>%1 lines a second, %2 used</source>
        <translation>%1 líneas por segundo, %2 utilizadas</translation>
    </message>
</context>
<context>
    <name>CLogFile</name>
    <message>
        <source>It is a folder.</source>
        <translation>Es una carpeta.</translation>
    </message>
    <message>
        <source>It is a named pipe, not a file.</source>
        <translation>Es una tubería con nombre, no un archivo.</translation>
    </message>
    <message>
        <source>It is a device, not a file.</source>
        <translation>Es un dispositivo, no un archivo.</translation>
    </message>
</context>
<context>
    <name>CLogPanel</name>
    <message>
        <source>line %1</source>
        <translation>línea %1</translation>
    </message>
    <message>
        <source>Pla&amp;y</source>
        <translation>Repr&amp;oducir</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>%1x</source>
        <translation>%1x</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>Velocidad de reproducción</translation>
    </message>
    <message>
        <source>Log position</source>
        <translation>Posición en el registro</translation>
    </message>
    <message>
        <source>Pa&amp;use</source>
        <translation>Pa&amp;usa</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>&amp;Rate:</source>
        <translation>Rit&amp;mo:</translation>
    </message>
</context>
<context>
    <name>CLogSession</name>
    <message>
        <source>%1 has no apparent wind with a speed through water: there is nothing to show.</source>
        <translation>%1 no tiene viento aparente con velocidad en el agua: no hay nada que mostrar.</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;.
%2</source>
        <translation>No se puede leer «%1».
%2</translation>
    </message>
    <message>
        <source>Opening %1</source>
        <translation>Abriendo %1</translation>
    </message>
    <message>
        <source>%1 true winds from %2 lines</source>
        <translation>%1 vientos reales de %2 líneas</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;Help and True Wind Discussion</source>
        <translation>A&amp;yuda y explicación del viento real</translation>
    </message>
    <message>
        <source>&amp;About Quorvane...</source>
        <translation>&amp;Acerca de Quorvane...</translation>
    </message>
    <message>
        <source>V&amp;iew</source>
        <translation>V&amp;ista</translation>
    </message>
    <message>
        <source>&amp;Damping</source>
        <translation>&amp;Amortiguación</translation>
    </message>
    <message>
        <source>&amp;Connect to Instruments...</source>
        <translation>&amp;Conectar a los instrumentos...</translation>
    </message>
    <message>
        <source>&amp;Open Log...</source>
        <translation>&amp;Abrir registro...</translation>
    </message>
    <message>
        <source>Instruments</source>
        <translation>Instrumentos</translation>
    </message>
    <message>
        <source>Opening the log</source>
        <translation>Abriendo el registro</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Open Log</source>
        <translation>Abrir registro</translation>
    </message>
    <message>
        <source>NMEA 0183 logs (*.log *.nmea *.txt);;All files (*)</source>
        <translation>Registros NMEA 0183 (*.log *.nmea *.txt);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>&amp;Boat File...</source>
        <translation>Archivo del &amp;barco...</translation>
    </message>
    <message>
        <source>&amp;Forget Boat File</source>
        <translation>&amp;Olvidar el archivo del barco</translation>
    </message>
    <message>
        <source>Boat file</source>
        <translation>Archivo del barco</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navegación</translation>
    </message>
    <message>
        <source>Boat File</source>
        <translation>Archivo del barco</translation>
    </message>
    <message>
        <source>Boat files (*.toml);;All files (*)</source>
        <translation>Archivos de barco (*.toml);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Boat: %1</source>
        <translation>Barco: %1</translation>
    </message>
    <message>
        <source>Calibrate from Lo&amp;gs...</source>
        <translation>Ca&amp;librar con registros...</translation>
    </message>
    <message>
        <source>Calibrate from Logs</source>
        <translation>Calibrar con registros</translation>
    </message>
    <message>
        <source>&amp;Night</source>
        <translation>Modo &amp;nocturno</translation>
    </message>
    <message>
        <source>&amp;Off</source>
        <translation>&amp;Desactivado</translation>
    </message>
    <message>
        <source>&amp;%1 Minutes</source>
        <translation>&amp;%1 minutos</translation>
    </message>
    <message>
        <source>Wind History</source>
        <translation>Historial del viento</translation>
    </message>
    <message>
        <source>Wind Histor&amp;y</source>
        <translation>&amp;Historial del viento</translation>
    </message>
</context>
<context>
    <name>CNavigationPanel</name>
    <message>
        <source>Leeway:</source>
        <translation>Abatimiento:</translation>
    </message>
    <message>
        <source>Degrees off the heading</source>
        <translation>Grados respecto al rumbo</translation>
    </message>
    <message>
        <source>Heel:</source>
        <translation>Escora:</translation>
    </message>
    <message>
        <source>Degrees</source>
        <translation>Grados</translation>
    </message>
    <message>
        <source>Ground wind speed:</source>
        <translation>Vel. viento sobre el fondo:</translation>
    </message>
    <message>
        <source>Ground wind direction:</source>
        <translation>Dir. viento sobre el fondo:</translation>
    </message>
    <message>
        <source>Degrees true, where it comes from</source>
        <translation>Grados verdaderos, de donde viene</translation>
    </message>
    <message>
        <source>Current set:</source>
        <translation>Rumbo de la corriente:</translation>
    </message>
    <message>
        <source>Degrees true, where it flows to</source>
        <translation>Grados verdaderos, hacia donde va</translation>
    </message>
    <message>
        <source>Current drift:</source>
        <translation>Intensidad de la corriente:</translation>
    </message>
    <message>
        <source>VMG:</source>
        <translation>VMG:</translation>
    </message>
    <message>
        <source>No heel sensor</source>
        <translation>Sin sensor de escora</translation>
    </message>
    <message>
        <source>No leeway coefficient</source>
        <translation>Sin coeficiente de abatimiento</translation>
    </message>
    <message>
        <source>Below half a knot through the water</source>
        <translation>Menos de medio nudo sobre el agua</translation>
    </message>
    <message>
        <source>No GPS</source>
        <translation>Sin GPS</translation>
    </message>
    <message>
        <source>No heading</source>
        <translation>Sin rumbo</translation>
    </message>
    <message>
        <source>Magnetic heading and no variation</source>
        <translation>Rumbo magnético sin declinación</translation>
    </message>
    <message>
        <source>Calm</source>
        <translation>Calma</translation>
    </message>
    <message>
        <source>No fresh data</source>
        <translation>Sin datos recientes</translation>
    </message>
    <message>
        <source>%1° to starboard</source>
        <translation>%1° a estribor</translation>
    </message>
    <message>
        <source>%1° to port</source>
        <translation>%1° a babor</translation>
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
        <translation>%1 hacia el viento real</translation>
    </message>
</context>
<context>
    <name>CQuorvaneApp</name>
    <message>
        <source>Cannot open &quot;%1&quot;.
%2</source>
        <translation>No se puede abrir «%1».
%2</translation>
    </message>
    <message>
        <source>%1 is a log of %2 MB. Its rows would take about %3 MB of this computer&apos;s %4 MB of memory, which may leave too little for the rest.
Read it all the same?</source>
        <translation>%1 es un registro de %2 MB. Sus filas ocuparían unos %3 MB de los %4 MB de memoria de este ordenador, lo que puede dejar muy poca para lo demás.
¿Leerlo de todos modos?</translation>
    </message>
    <message>
        <source>Cannot use the boat file &quot;%1&quot;.
%2</source>
        <translation>No se puede usar el archivo del barco «%1».
%2</translation>
    </message>
</context>
<context>
    <name>CQuorvaneView</name>
    <message>
        <source>&amp;Port</source>
        <translation>&amp;Babor</translation>
    </message>
    <message>
        <source>&amp;Starboard</source>
        <translation>&amp;Estribor</translation>
    </message>
    <message>
        <source>&amp;Compute True Wind</source>
        <translation>&amp;Calcular viento real</translation>
    </message>
    <message>
        <source>&amp;10 Knots</source>
        <translation>&amp;10 nudos</translation>
    </message>
    <message>
        <source>&amp;20 Knots</source>
        <translation>&amp;20 nudos</translation>
    </message>
    <message>
        <source>&amp;30 Knots</source>
        <translation>&amp;30 nudos</translation>
    </message>
    <message>
        <source>&amp;40 Knots</source>
        <translation>&amp;40 nudos</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Escala</translation>
    </message>
    <message>
        <source>&amp;True Wind Speed =</source>
        <translation>Vel. viento rea&amp;l =</translation>
    </message>
    <message>
        <source>True Wind Ang&amp;le =</source>
        <translation>Ángulo vien&amp;to real =</translation>
    </message>
    <message>
        <source>&amp;Vessel Speed =</source>
        <translation>&amp;Velocidad del barco =</translation>
    </message>
    <message>
        <source>Vessel H&amp;eading =</source>
        <translation>&amp;Rumbo =</translation>
    </message>
    <message>
        <source>&amp;Apparent Wind Speed =</source>
        <translation>Vel. viento a&amp;parente =</translation>
    </message>
    <message>
        <source>Apparent Wind A&amp;ngle =</source>
        <translation>Á&amp;ngulo aparente =</translation>
    </message>
    <message>
        <source>Drag yellow dots for new computation     Right click drags all</source>
        <translation>Arrastre los puntos amarillos para recalcular     Clic derecho: mover todo</translation>
    </message>
    <message>
        <source>True Wind &amp;Direction =</source>
        <translation>&amp;Dirección viento real =</translation>
    </message>
    <message>
        <source>The triangle is larger than the box.</source>
        <translation>El triángulo no cabe en el diagrama.</translation>
    </message>
    <message>
        <source>Knots, 0 to 40</source>
        <translation>Nudos, 0 a 40</translation>
    </message>
    <message>
        <source>Degrees, compass, 0 to 360</source>
        <translation>Grados, compás, 0 a 360</translation>
    </message>
    <message>
        <source>Knots, 0 to 60</source>
        <translation>Nudos, 0 a 60</translation>
    </message>
    <message>
        <source>Degrees off the bow, 0 to 180</source>
        <translation>Grados desde la proa, 0 a 180</translation>
    </message>
    <message>
        <source>Knots</source>
        <translation>Nudos</translation>
    </message>
    <message>
        <source>Degrees off the bow</source>
        <translation>Grados desde la proa</translation>
    </message>
    <message>
        <source>Degrees, compass</source>
        <translation>Grados, compás</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>Banda</translation>
    </message>
    <message>
        <source>No room for more in this field</source>
        <translation>No cabe más en este campo</translation>
    </message>
    <message>
        <source>True wind %1 %2, %3 degrees off the bow, direction %4 degrees</source>
        <translation>Viento real %1 %2, %3 grados desde la proa, dirección %4 grados</translation>
    </message>
    <message>
        <source>Digits and a decimal point only: for a wind from port, choose Port</source>
        <translation>Solo cifras y un punto decimal: para viento de babor, elija Babor</translation>
    </message>
    <message>
        <source>Digits and a decimal point only</source>
        <translation>Solo cifras y un punto decimal</translation>
    </message>
    <message>
        <source>The triangle does not fit on %1</source>
        <translation>El triángulo no cabe en %1</translation>
    </message>
    <message>
        <source>Degrees true</source>
        <translation>Grados verdaderos</translation>
    </message>
    <message>
        <source>T</source>
        <extracomment>Beside the true wind direction: against the true heading.</extracomment>
        <translation>V</translation>
    </message>
    <message>
        <source>Degrees magnetic</source>
        <translation>Grados magnéticos</translation>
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
        <translation>conexión perdida: %1; nuevo intento en %2 s</translation>
    </message>
    <message>
        <source>cannot connect: %1; trying again in %2 s</source>
        <translation>no se puede conectar: %1; nuevo intento en %2 s</translation>
    </message>
    <message>
        <source>looking up %1</source>
        <translation>buscando %1</translation>
    </message>
    <message>
        <source>connecting to %1</source>
        <translation>conectando con %1</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>conectado</translation>
    </message>
    <message>
        <source>no answer in %1 s</source>
        <translation>sin respuesta en %1 s</translation>
    </message>
    <message>
        <source>nothing received in %1 s</source>
        <translation>nada recibido en %1 s</translation>
    </message>
    <message>
        <source>closed by the other end</source>
        <translation>cerrada por el otro extremo</translation>
    </message>
    <message>
        <source>cannot send the subscription: %1</source>
        <translation>no se puede enviar la suscripción: %1</translation>
    </message>
    <message>
        <source>sent in part</source>
        <translation>enviada en parte</translation>
    </message>
    <message>
        <source>cannot receive: %1</source>
        <translation>no se puede recibir: %1</translation>
    </message>
    <message>
        <source>cannot look up %1: %2</source>
        <translation>no se puede resolver %1: %2</translation>
    </message>
    <message>
        <source>cannot find %1: %2</source>
        <translation>no se encuentra %1: %2</translation>
    </message>
    <message>
        <source>cannot listen on %1: %2 is not a numeric address (%3)</source>
        <translation>no se puede escuchar en %1: %2 no es una dirección numérica (%3)</translation>
    </message>
    <message>
        <source>cannot listen on %1: another program already listens on this port; programs share a port only for broadcast datagrams, each listening on 0.0.0.0, :: or the broadcast address</source>
        <translation>no se puede escuchar en %1: otro programa ya escucha en este puerto; los programas comparten un puerto solo para datagramas de difusión, cada uno escuchando en 0.0.0.0, :: o la dirección de difusión</translation>
    </message>
    <message>
        <source>cannot listen on %1: %2</source>
        <translation>no se puede escuchar en %1: %2</translation>
    </message>
    <message>
        <source>Connection refused</source>
        <translation>Conexión rehusada</translation>
    </message>
    <message>
        <source>Connection reset by peer</source>
        <translation>Conexión reinicializada por la máquina remota</translation>
    </message>
    <message>
        <source>Connection timed out</source>
        <translation>Tiempo de espera de la conexión agotado</translation>
    </message>
    <message>
        <source>Software caused connection abort</source>
        <translation>Conexión interrumpida por el software</translation>
    </message>
    <message>
        <source>No route to host</source>
        <translation>No hay ruta hasta la máquina</translation>
    </message>
    <message>
        <source>Network is unreachable</source>
        <translation>La red es inaccesible</translation>
    </message>
    <message>
        <source>Network is down</source>
        <translation>La red no está activa</translation>
    </message>
    <message>
        <source>Host is down</source>
        <translation>La máquina no está activa</translation>
    </message>
    <message>
        <source>Address already in use</source>
        <translation>La dirección ya está en uso</translation>
    </message>
    <message>
        <source>Cannot assign requested address</source>
        <translation>No se puede asignar la dirección pedida</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permiso denegado</translation>
    </message>
    <message>
        <source>Broken pipe</source>
        <translation>Tubería rota</translation>
    </message>
    <message>
        <source>Name or service not known</source>
        <translation>Nombre o servicio desconocido</translation>
    </message>
    <message>
        <source>Temporary failure in name resolution</source>
        <translation>Fallo temporal en la resolución del nombre</translation>
    </message>
    <message>
        <source>No address associated with hostname</source>
        <translation>No hay ninguna dirección asociada al nombre</translation>
    </message>
</context>
<context>
    <name>CResultField</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
</context>
<context>
    <name>CShellCommands</name>
    <message>
        <source>Quorvane.pdf not found.  File must be in same folder as %1</source>
        <translation>No se encontró Quorvane.pdf.  El archivo debe estar en la misma carpeta que %1</translation>
    </message>
    <message>
        <source>No program to open Quorvane.pdf was found.
The help document is %1</source>
        <translation>No se encontró ningún programa para abrir Quorvane.pdf.
El documento de ayuda es %1</translation>
    </message>
    <message>
        <source>No program to open the web site was found.
Its address is %1</source>
        <translation>No se encontró ningún programa para abrir el sitio web.
Su dirección es %1</translation>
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
        <translation>nudos</translation>
    </message>
    <message>
        <source>m/s</source>
        <translation>m/s</translation>
    </message>
    <message>
        <source>metres per second</source>
        <translation>metros por segundo</translation>
    </message>
    <message>
        <source>km/h</source>
        <translation>km/h</translation>
    </message>
    <message>
        <source>kilometres per hour</source>
        <translation>kilómetros por hora</translation>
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
        <translation>Viento real a lo largo del registro</translation>
    </message>
    <message>
        <source>True wind speed, knots</source>
        <translation>Velocidad del viento real, nudos</translation>
    </message>
    <message>
        <source>True wind direction</source>
        <translation>Dirección del viento real</translation>
    </message>
    <message>
        <source>computed</source>
        <translation>calculado</translation>
    </message>
    <message>
        <source>instruments</source>
        <translation>instrumentos</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>línea %1</translation>
    </message>
    <message>
        <source>%1 kn</source>
        <translation>%1 kn</translation>
    </message>
    <message>
        <source>No true wind</source>
        <translation>Sin viento real</translation>
    </message>
    <message>
        <source>No direction: no heading came with the wind</source>
        <translation>Sin dirección: no llegó rumbo con el viento</translation>
    </message>
</context>
<context>
    <name>CTriangleWords</name>
    <message>
        <source>Wind triangle, blank</source>
        <translation>Triángulo de vientos, vacío</translation>
    </message>
    <message>
        <source>Wind triangle, scale %1 knots</source>
        <translation>Triángulo de vientos, escala %1 nudos</translation>
    </message>
    <message>
        <source>Blank until the edited values are computed.</source>
        <translation>Vacío hasta que se calculen los valores modificados.</translation>
    </message>
    <message>
        <source>to port</source>
        <translation>a babor</translation>
    </message>
    <message>
        <source>to starboard</source>
        <translation>a estribor</translation>
    </message>
    <message>
        <source>on the centre line</source>
        <translation>en la línea de crujía</translation>
    </message>
    <message>
        <source>Boat speed %1 knots. Apparent wind %2 knots, %3 degrees off the bow %4. True wind %5 knots, %6 degrees off the bow %4.</source>
        <translation>Velocidad del barco %1 nudos. Viento aparente %2 nudos, %3 grados desde la proa %4. Viento real %5 nudos, %6 grados desde la proa %4.</translation>
    </message>
    <message>
        <source>Boat speed %1 knots. Apparent wind %2 knots, %3 degrees off the bow %4. True wind not known.</source>
        <translation>Velocidad del barco %1 nudos. Viento aparente %2 nudos, %3 grados desde la proa %4. Viento real desconocido.</translation>
    </message>
</context>
<context>
    <name>CWindHistoryPanel</name>
    <message>
        <source>No true wind in the span yet</source>
        <translation>Aún no hay viento real en el intervalo</translation>
    </message>
    <message>
        <source>Speed: mean %1 kn, least %2, most %3</source>
        <translation>Velocidad: media %1 kn, mínima %2, máxima %3</translation>
    </message>
    <message>
        <source>Direction: mean %1, from %2 to %3</source>
        <translation>Dirección: media %1, de %2 a %3</translation>
    </message>
    <message>
        <source>Direction unknown: no heading came with the wind</source>
        <translation>Dirección desconocida: no llegó rumbo con el viento</translation>
    </message>
    <message>
        <source>Steady since the start</source>
        <translation>Estable desde el inicio</translation>
    </message>
    <message>
        <source>Veered %1 since the start</source>
        <translation>Rolado %1 a la derecha desde el inicio</translation>
    </message>
    <message>
        <source>Backed %1 since the start</source>
        <translation>Rolado %1 a la izquierda desde el inicio</translation>
    </message>
    <message>
        <source>Wind history</source>
        <translation>Historial del viento</translation>
    </message>
    <message>
        <source>True wind over the span</source>
        <translation>Viento real en el intervalo</translation>
    </message>
    <message>
        <source>True wind of the last %1 minutes</source>
        <translation>Viento real de los últimos %1 minutos</translation>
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
        <translation>%1 grados a babor</translation>
    </message>
    <message>
        <source>%1 degrees to starboard</source>
        <translation>%1 grados a estribor</translation>
    </message>
    <message>
        <source>Wind rose</source>
        <translation>Rosa de los vientos</translation>
    </message>
    <message>
        <source>North up</source>
        <translation>Norte arriba</translation>
    </message>
    <message>
        <source>Head up</source>
        <translation>Proa arriba</translation>
    </message>
    <message>
        <source>Apparent wind %1</source>
        <translation>Viento aparente %1</translation>
    </message>
    <message>
        <source>True wind %1</source>
        <translation>Viento real %1</translation>
    </message>
    <message>
        <source>from %1</source>
        <translation>del %1</translation>
    </message>
    <message>
        <source>No wind</source>
        <translation>Sin viento</translation>
    </message>
    <message>
        <source>Stale</source>
        <translation>Obsoleto</translation>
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
