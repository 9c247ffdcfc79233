<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Norvane</name>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Copy as geo: URI</source>
        <translation>Als geo:-URI kopieren</translation>
    </message>
    <message>
        <source>Open in OpenStreetMap</source>
        <translation>In OpenStreetMap öffnen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Miles</source>
        <translation>Meilen</translation>
    </message>
    <message>
        <source>Yards</source>
        <translation>Yards</translation>
    </message>
    <message>
        <source>Feet</source>
        <translation>Fuß</translation>
    </message>
    <message>
        <source>km</source>
        <translation>km</translation>
    </message>
    <message>
        <source>meters</source>
        <translation>Meter</translation>
    </message>
    <message>
        <source>Nautical Miles</source>
        <translation>Seemeilen</translation>
    </message>
    <message>
        <source>norvanes</source>
        <translation>Norvanes</translation>
    </message>
    <message>
        <source>High Accuracy</source>
        <translation>Hohe Genauigkeit</translation>
    </message>
    <message>
        <source>Great Circle</source>
        <translation>Großkreis</translation>
    </message>
    <message>
        <source>Rhumb Line</source>
        <translation>Loxodrome</translation>
    </message>
    <message>
        <source>DD MM.MMM</source>
        <translation>DD MM.MMM</translation>
    </message>
    <message>
        <source>DD.DDDDDDDD</source>
        <translation>DD.DDDDDDDD</translation>
    </message>
    <message>
        <source>DD MM SS.SS</source>
        <translation>DD MM SS.SS</translation>
    </message>
    <message>
        <source>Error Parsing Coordinates</source>
        <translation>Koordinaten nicht lesbar</translation>
    </message>
    <message>
        <source>Error Parsing Angle</source>
        <translation>Winkel nicht lesbar</translation>
    </message>
    <message>
        <source>Error Parsing Distance</source>
        <translation>Entfernung nicht lesbar</translation>
    </message>
    <message>
        <source>Midpoint</source>
        <translation>Mittelpunkt</translation>
    </message>
    <message>
        <source>Centre of three points</source>
        <translation>Mittelpunkt dreier Punkte</translation>
    </message>
    <message>
        <source>Centroid</source>
        <translation>Schwerpunkt</translation>
    </message>
    <message>
        <source>Two bearing lines</source>
        <translation>Zwei Peilungslinien</translation>
    </message>
    <message>
        <source>Two lines through two points</source>
        <translation>Zwei Geraden durch je zwei Punkte</translation>
    </message>
    <message>
        <source>Bearing line and circle</source>
        <translation>Peilungslinie und Kreis</translation>
    </message>
    <message>
        <source>Two circles</source>
        <translation>Zwei Kreise</translation>
    </message>
    <message>
        <source>Three circles</source>
        <translation>Drei Kreise</translation>
    </message>
    <message>
        <source>Reverse projection</source>
        <translation>Rückwärtsprojektion</translation>
    </message>
    <message>
        <source>Point A</source>
        <translation>Punkt A</translation>
    </message>
    <message>
        <source>Point B</source>
        <translation>Punkt B</translation>
    </message>
    <message>
        <source>Point C</source>
        <translation>Punkt C</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Azimuth A</source>
        <translation>Peilung A</translation>
    </message>
    <message>
        <source>Azimuth B</source>
        <translation>Peilung B</translation>
    </message>
    <message>
        <source>Point A1</source>
        <translation>Punkt A1</translation>
    </message>
    <message>
        <source>Point A2</source>
        <translation>Punkt A2</translation>
    </message>
    <message>
        <source>Point B1</source>
        <translation>Punkt B1</translation>
    </message>
    <message>
        <source>Point B2</source>
        <translation>Punkt B2</translation>
    </message>
    <message>
        <source>Azimuth</source>
        <translation>Peilung</translation>
    </message>
    <message>
        <source>Centre</source>
        <translation>Mittelpunkt</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>Centre 1</source>
        <translation>Mittelpunkt 1</translation>
    </message>
    <message>
        <source>Radius 1</source>
        <translation>Radius 1</translation>
    </message>
    <message>
        <source>Centre 2</source>
        <translation>Mittelpunkt 2</translation>
    </message>
    <message>
        <source>Radius 2</source>
        <translation>Radius 2</translation>
    </message>
    <message>
        <source>Centre 3</source>
        <translation>Mittelpunkt 3</translation>
    </message>
    <message>
        <source>Radius 3</source>
        <translation>Radius 3</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Entfernung</translation>
    </message>
    <message>
        <source>Distance A-B</source>
        <translation>Entfernung A-B</translation>
    </message>
    <message>
        <source>Along A</source>
        <translation>Entlang A</translation>
    </message>
    <message>
        <source>Along B</source>
        <translation>Entlang B</translation>
    </message>
    <message>
        <source>From A</source>
        <translation>Ab A</translation>
    </message>
    <message>
        <source>Largest miss</source>
        <translation>Größte Abweichung</translation>
    </message>
    <message>
        <source>Vector mean</source>
        <translation>Vektormittel</translation>
    </message>
    <message>
        <source>Plain mean</source>
        <translation>Einfaches Mittel</translation>
    </message>
    <message>
        <source>Crossing</source>
        <translation>Schnittpunkt</translation>
    </message>
    <message>
        <source>Crossing 1</source>
        <translation>Schnittpunkt 1</translation>
    </message>
    <message>
        <source>Crossing 2</source>
        <translation>Schnittpunkt 2</translation>
    </message>
    <message>
        <source>Touching</source>
        <translation>Berührpunkt</translation>
    </message>
    <message>
        <source>Halfway</source>
        <translation>Halbwegs</translation>
    </message>
    <message>
        <source>Best fit</source>
        <translation>Beste Lösung</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Crossings</source>
        <translation>Schnittpunkte</translation>
    </message>
    <message>
        <source>Nearest approach</source>
        <translation>Engste Stelle</translation>
    </message>
    <message>
        <source>Latitude beyond 90°</source>
        <translation>Breite jenseits von 90°</translation>
    </message>
    <message>
        <source>Ahead on both lines</source>
        <translation>Vorwärts auf beiden Linien</translation>
    </message>
    <message>
        <source>Behind the start of both lines</source>
        <translation>Hinter dem Anfang beider Linien</translation>
    </message>
    <message>
        <source>Behind the start of line A</source>
        <translation>Hinter dem Anfang von Linie A</translation>
    </message>
    <message>
        <source>Behind the start of line B</source>
        <translation>Hinter dem Anfang von Linie B</translation>
    </message>
    <message>
        <source>No crossing: the line misses the circle</source>
        <translation>Kein Schnittpunkt: die Linie verfehlt den Kreis</translation>
    </message>
    <message>
        <source>The line touches the circle</source>
        <translation>Die Linie berührt den Kreis</translation>
    </message>
    <message>
        <source>2 crossings, the nearer to A first</source>
        <translation>2 Schnittpunkte, der nähere zu A zuerst</translation>
    </message>
    <message>
        <source>The circles do not meet; halfway across the gap:</source>
        <translation>Die Kreise treffen sich nicht; Mitte der Lücke:</translation>
    </message>
    <message>
        <source>The circles touch</source>
        <translation>Die Kreise berühren sich</translation>
    </message>
    <message>
        <source>2 crossings, the northern first</source>
        <translation>2 Schnittpunkte, der nördlichere zuerst</translation>
    </message>
    <message>
        <source>A point lies beyond latitude 90°</source>
        <translation>Ein Punkt liegt jenseits von 90° Breite</translation>
    </message>
    <message>
        <source>Distance out of range (at most 20000 km either way)</source>
        <translation>Entfernung außerhalb des Bereichs (höchstens 20000 km in jede Richtung)</translation>
    </message>
    <message>
        <source>Azimuth is not a number</source>
        <translation>Peilung ist keine Zahl</translation>
    </message>
    <message>
        <source>Radius out of range (0 to 10000 km)</source>
        <translation>Radius außerhalb des Bereichs (0 bis 10000 km)</translation>
    </message>
    <message>
        <source>Two of the points coincide</source>
        <translation>Zwei der Punkte fallen zusammen</translation>
    </message>
    <message>
        <source>The lines are the same or meet too flatly to fix their crossing</source>
        <translation>Die Linien sind gleich oder schneiden sich zu flach, um den Schnittpunkt festzulegen</translation>
    </message>
    <message>
        <source>The circles are the same</source>
        <translation>Die Kreise sind gleich</translation>
    </message>
    <message>
        <source>The points lie too nearly on one line to fix their centre</source>
        <translation>Die Punkte liegen zu nahe an einer Linie, um ihren Mittelpunkt festzulegen</translation>
    </message>
    <message>
        <source>The points balance out at the earth&apos;s centre: no centroid</source>
        <translation>Die Punkte heben sich im Erdmittelpunkt auf: kein Schwerpunkt</translation>
    </message>
    <message>
        <source>A centroid needs 2 to 1000 points</source>
        <translation>Ein Schwerpunkt braucht 2 bis 1000 Punkte</translation>
    </message>
    <message>
        <source>Two points fit the circles equally well</source>
        <translation>Zwei Punkte passen gleich gut zu den Kreisen</translation>
    </message>
    <message>
        <source>No start point arrives there</source>
        <translation>Kein Startpunkt führt dorthin</translation>
    </message>
    <message>
        <source>The solution does not settle</source>
        <translation>Die Lösung konvergiert nicht</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Vorlage</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>a short Plus code needs its full form (such as 8FVC9G8F+6X)</source>
        <translation>ein kurzer Plus-Code braucht seine volle Form (etwa 8FVC9G8F+6X)</translation>
    </message>
    <message>
        <source>a Plus code needs 10 or more digits (such as 8FVC9G8F+6X)</source>
        <translation>ein Plus-Code braucht 10 oder mehr Stellen (etwa 8FVC9G8F+6X)</translation>
    </message>
    <message>
        <source>a full Plus code is read alone, without a place name after it</source>
        <translation>ein voller Plus-Code wird allein gelesen, ohne Ortsnamen danach</translation>
    </message>
    <message>
        <source>MGRS digits take a decimal point only after five digits each (whole metres)</source>
        <translation>MGRS-Ziffern nehmen einen Dezimalpunkt nur nach je fünf Ziffern (ganze Meter)</translation>
    </message>
    <message>
        <source>Coordinate</source>
        <translation>Koordinate</translation>
    </message>
    <message>
        <source>British National Grid</source>
        <translation>British National Grid</translation>
    </message>
    <message>
        <source>Irish Grid</source>
        <translation>Irish Grid</translation>
    </message>
    <message>
        <source>Irish Transverse Mercator</source>
        <translation>Irish Transverse Mercator</translation>
    </message>
    <message>
        <source>Swiss LV95</source>
        <translation>Schweiz LV95</translation>
    </message>
    <message>
        <source>Swiss LV03</source>
        <translation>Schweiz LV03</translation>
    </message>
    <message>
        <source>Dutch RD</source>
        <translation>Niederlande RD</translation>
    </message>
    <message>
        <source>Gauss-Krüger zone 2 (DHDN)</source>
        <translation>Gauß-Krüger Streifen 2 (DHDN)</translation>
    </message>
    <message>
        <source>Gauss-Krüger zone 3 (DHDN)</source>
        <translation>Gauß-Krüger Streifen 3 (DHDN)</translation>
    </message>
    <message>
        <source>Gauss-Krüger zone 4 (DHDN)</source>
        <translation>Gauß-Krüger Streifen 4 (DHDN)</translation>
    </message>
    <message>
        <source>Gauss-Krüger zone 5 (DHDN)</source>
        <translation>Gauß-Krüger Streifen 5 (DHDN)</translation>
    </message>
    <message>
        <source>Gauss-Krüger (zone by longitude)</source>
        <translation>Gauß-Krüger (Streifen nach Länge)</translation>
    </message>
    <message>
        <source>Austria M28 (MGI)</source>
        <translation>Österreich M28 (MGI)</translation>
    </message>
    <message>
        <source>Austria M31 (MGI)</source>
        <translation>Österreich M31 (MGI)</translation>
    </message>
    <message>
        <source>Austria M34 (MGI)</source>
        <translation>Österreich M34 (MGI)</translation>
    </message>
    <message>
        <source>France Lambert-93</source>
        <translation>Frankreich Lambert-93</translation>
    </message>
    <message>
        <source>France Lambert II étendu (NTF)</source>
        <translation>Frankreich Lambert II étendu (NTF)</translation>
    </message>
    <message>
        <source>Belgian Lambert 72</source>
        <translation>Belgien Lambert 72</translation>
    </message>
    <message>
        <source>Belgian Lambert 2008</source>
        <translation>Belgien Lambert 2008</translation>
    </message>
    <message>
        <source>the British National Grid</source>
        <translation>des British National Grid</translation>
    </message>
    <message>
        <source>the Irish Grid</source>
        <translation>des Irish Grid</translation>
    </message>
    <message>
        <source>Gauss-Krüger zone 2</source>
        <translation>Gauß-Krüger Streifen 2</translation>
    </message>
    <message>
        <source>Gauss-Krüger zone 3</source>
        <translation>Gauß-Krüger Streifen 3</translation>
    </message>
    <message>
        <source>Gauss-Krüger zone 4</source>
        <translation>Gauß-Krüger Streifen 4</translation>
    </message>
    <message>
        <source>Gauss-Krüger zone 5</source>
        <translation>Gauß-Krüger Streifen 5</translation>
    </message>
    <message>
        <source>Gauss-Krüger</source>
        <translation>Gauß-Krüger</translation>
    </message>
    <message>
        <source>Austria M28</source>
        <translation>Österreich M28</translation>
    </message>
    <message>
        <source>Austria M31</source>
        <translation>Österreich M31</translation>
    </message>
    <message>
        <source>Austria M34</source>
        <translation>Österreich M34</translation>
    </message>
    <message>
        <source>France Lambert II étendu</source>
        <translation>Frankreich Lambert II étendu</translation>
    </message>
    <message>
        <source>I names no 100 km square of the Irish Grid</source>
        <translation>I bezeichnet kein 100-km-Quadrat des Irish Grid</translation>
    </message>
    <message>
        <source>Gauss-Krüger Rechtswerte start with the zone digit 2, 3, 4 or 5</source>
        <translation>Gauß-Krüger-Rechtswerte beginnen mit der Streifenziffer 2, 3, 4 oder 5</translation>
    </message>
    <message>
        <source>Both numbers are labelled as the easting</source>
        <translation>Beide Zahlen sind als Rechtswert bezeichnet</translation>
    </message>
    <message>
        <source>Both numbers are labelled as the northing</source>
        <translation>Beide Zahlen sind als Hochwert bezeichnet</translation>
    </message>
    <message>
        <source>coordinate</source>
        <translation>Koordinate</translation>
    </message>
    <message>
        <source>formula</source>
        <translation>Formel</translation>
    </message>
    <message>
        <source>waypoint</source>
        <translation>Wegpunkt</translation>
    </message>
    <message>
        <source>Scanning ...</source>
        <translation>Suche läuft ...</translation>
    </message>
    <message>
        <source>Cannot parse coords %1: %2</source>
        <translation>Koordinaten %1 nicht lesbar: %2</translation>
    </message>
    <message>
        <source>Cannot parse coords %1</source>
        <translation>Koordinaten nicht lesbar: %1</translation>
    </message>
    <message>
        <source>Missing: %1</source>
        <translation>Es fehlt: %1</translation>
    </message>
    <message>
        <source>No grid reference beyond the poles: %1</source>
        <translation>Keine Gitterangabe jenseits der Pole: %1</translation>
    </message>
    <message>
        <source>Reverse Wherigo check digits do not match: %1</source>
        <translation>Reverse-Wherigo-Prüfziffern stimmen nicht: %1</translation>
    </message>
    <message>
        <source>Reverse Wherigo hemisphere digit is not 1-4: %1</source>
        <translation>Reverse-Wherigo-Halbkugelziffer ist nicht 1-4: %1</translation>
    </message>
    <message>
        <source>Reverse Wherigo code beyond 90 or 180 degrees: %1</source>
        <translation>Reverse-Wherigo-Code jenseits von 90 oder 180 Grad: %1</translation>
    </message>
    <message>
        <source>Centroid of %1 points</source>
        <translation>Schwerpunkt von %1 Punkten</translation>
    </message>
    <message>
        <source>Point %1</source>
        <translation>Punkt %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Cannot save %1: %2</source>
        <translation>%1 kann nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>%1 candidates: %2 succeeded, %3 failed</source>
        <translation>%1 Kandidaten: %2 gelungen, %3 fehlgeschlagen</translation>
    </message>
    <message>
        <source>%1 (%2 check digits)</source>
        <translation>%1 (%2 Prüfziffern)</translation>
    </message>
    <message>
        <source>%1 candidates</source>
        <translation>%1 Kandidaten</translation>
    </message>
    <message>
        <source>%1 candidates, all failed</source>
        <translation>%1 Kandidaten, alle fehlgeschlagen</translation>
    </message>
    <message>
        <source>%1 candidates, %2 failed</source>
        <translation>%1 Kandidaten, %2 fehlgeschlagen</translation>
    </message>
    <message>
        <source>%1; the boxes show %2</source>
        <translation>%1; die Felder zeigen %2</translation>
    </message>
    <message>
        <source>%1; %2: %3</source>
        <translation>%1; %2: %3</translation>
    </message>
    <message>
        <source>%1 (no value: %2)</source>
        <translation>%1 (ohne Wert: %2)</translation>
    </message>
    <message>
        <source>Warning: %1</source>
        <translation>Warnung: %1</translation>
    </message>
    <message>
        <source>%1  error: %2</source>
        <translation>%1  Fehler: %2</translation>
    </message>
    <message>
        <source>%1  (warning: %2)</source>
        <translation>%1  (Warnung: %2)</translation>
    </message>
    <message>
        <source>cannot read as a coordinate: %1</source>
        <translation>nicht als Koordinate lesbar: %1</translation>
    </message>
    <message>
        <source>no value for %1</source>
        <translation>kein Wert für %1</translation>
    </message>
    <message>
        <source>%1 padded to %2</source>
        <translation>%1 aufgefüllt zu %2</translation>
    </message>
    <message>
        <source>%1 has more than three digits: %2</source>
        <translation>%1 hat mehr als drei Ziffern: %2</translation>
    </message>
    <message>
        <source>%1 divides by zero: %2</source>
        <translation>%1 teilt durch null: %2</translation>
    </message>
    <message>
        <source>%1 overflows: %2</source>
        <translation>%1 läuft über: %2</translation>
    </message>
    <message>
        <source>%1 is not a whole number: %2</source>
        <translation>%1 ist keine ganze Zahl: %2</translation>
    </message>
    <message>
        <source>%1 is negative: %2</source>
        <translation>%1 ist negativ: %2</translation>
    </message>
    <message>
        <source>%1 coordinate</source>
        <translation>%1 Koordinate</translation>
    </message>
    <message>
        <source>%1 coordinates</source>
        <translation>%1 Koordinaten</translation>
    </message>
    <message>
        <source>%1 formula</source>
        <translation>%1 Formel</translation>
    </message>
    <message>
        <source>%1 formulas</source>
        <translation>%1 Formeln</translation>
    </message>
    <message>
        <source>%1 waypoint</source>
        <translation>%1 Wegpunkt</translation>
    </message>
    <message>
        <source>%1 waypoints</source>
        <translation>%1 Wegpunkte</translation>
    </message>
    <message>
        <source>%1  coordinate  %2</source>
        <translation>%1  Koordinate  %2</translation>
    </message>
    <message>
        <source>%1  formula  %2</source>
        <translation>%1  Formel  %2</translation>
    </message>
    <message>
        <source>%1  waypoint  %2</source>
        <translation>%1  Wegpunkt  %2</translation>
    </message>
    <message>
        <source>%1 lies outside the area of %2</source>
        <translation>%1 liegt außerhalb des Gebiets %2</translation>
    </message>
    <message>
        <source>No accurate transformation to %1 here</source>
        <translation>Hier keine genaue Transformation nach %1</translation>
    </message>
    <message>
        <source>%1 eastings lie between %2 and %3</source>
        <translation>%1-Rechtswerte liegen zwischen %2 und %3</translation>
    </message>
    <message>
        <source>%1 Rechtswerte lie between %2 and %3</source>
        <translation>%1-Rechtswerte liegen zwischen %2 und %3</translation>
    </message>
    <message>
        <source>%1 northings lie between %2 and %3</source>
        <translation>%1-Hochwerte liegen zwischen %2 und %3</translation>
    </message>
    <message>
        <source>Expected an easting and a northing of %1, e.g. %2</source>
        <translation>Erwartet: Rechtswert und Hochwert von %1, z. B. %2</translation>
    </message>
    <message>
        <source>A %1 reference has the same number of digits, at most 5, for its easting and its northing</source>
        <translation>Eine %1-Angabe hat für Rechtswert und Hochwert gleich viele Ziffern, höchstens 5</translation>
    </message>
    <message>
        <source>%1 names no 100 km square of the British National Grid</source>
        <translation>%1 bezeichnet kein 100-km-Quadrat des British National Grid</translation>
    </message>
    <message>
        <source>%1, about %2 m</source>
        <translation>%1, etwa %2 m</translation>
    </message>
    <message>
        <source>Coordinate String</source>
        <translation>Koordinatentext</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Los</translation>
    </message>
    <message>
        <source>Entire String</source>
        <translation>Ganzer Text</translation>
    </message>
    <message>
        <source>Latitude Only</source>
        <translation>Nur Breite</translation>
    </message>
    <message>
        <source>Longitude Only</source>
        <translation>Nur Länge</translation>
    </message>
    <message>
        <source>Checksum</source>
        <translation>Quersumme</translation>
    </message>
    <message>
        <source>Digital Root</source>
        <translation>Iterierte Quersumme</translation>
    </message>
    <message>
        <source>Checksums</source>
        <translation>Quersummen</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Beide</translation>
    </message>
    <message>
        <source>DDD.DDDD</source>
        <translation>DDD.DDDD</translation>
    </message>
    <message>
        <source>UTM</source>
        <translation>UTM</translation>
    </message>
    <message>
        <source>MGRS</source>
        <translation>MGRS</translation>
    </message>
    <message>
        <source>Plus code</source>
        <translation>Plus-Code</translation>
    </message>
    <message>
        <source>Maidenhead</source>
        <translation>Maidenhead</translation>
    </message>
    <message>
        <source>Geohash</source>
        <translation>Geohash</translation>
    </message>
    <message>
        <source>Reverse
Wherigo</source>
        <translation>Reverse
Wherigo</translation>
    </message>
    <message>
        <source>Coord Conversion</source>
        <translation>Umrechnung</translation>
    </message>
    <message>
        <source>Datums</source>
        <translation>Kartendatum</translation>
    </message>
    <message>
        <source>Coords</source>
        <translation>Koordinaten</translation>
    </message>
    <message>
        <source>Datum Conversion</source>
        <translation>Kartendatum</translation>
    </message>
    <message>
        <source>Point 1</source>
        <translation>Punkt 1</translation>
    </message>
    <message>
        <source>Point 2</source>
        <translation>Punkt 2</translation>
    </message>
    <message>
        <source>Forward Azimuth</source>
        <translation>Peilung hin</translation>
    </message>
    <message>
        <source>Reverse Azimuth</source>
        <translation>Peilung zurück</translation>
    </message>
    <message>
        <source>Distance Units</source>
        <translation>Entfernungseinheit</translation>
    </message>
    <message>
        <source>Input (Waypoint/Number):</source>
        <translation>Eingabe (Wegpunkt/Zahl):</translation>
    </message>
    <message>
        <source>Waypoint:</source>
        <translation>Wegpunkt:</translation>
    </message>
    <message>
        <source>Number:</source>
        <translation>Zahl:</translation>
    </message>
    <message>
        <source>GC Waypoint Number</source>
        <translation>GC-Wegpunktnummer</translation>
    </message>
    <message>
        <source>Point </source>
        <translation>Punkt </translation>
    </message>
    <message>
        <source>Bearing</source>
        <translation>Peilung</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Output Format</source>
        <translation>Ausgabeformat</translation>
    </message>
    <message>
        <source>Projection</source>
        <translation>Projektion</translation>
    </message>
    <message>
        <source>Norvane %1: an exact coordinate calculator for geocachers.
Opens the calculator window; each page keeps its last inputs.
For scripts and batches use norvane-cli.</source>
        <translation>Norvane %1: ein genauer Koordinatenrechner für Geocacher.
Öffnet das Rechnerfenster; jede Seite behält ihre letzten Eingaben.
Für Skripte und Stapelverarbeitung gibt es norvane-cli.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Diese Hilfe zeigen und beenden.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Die Version zeigen und beenden.</translation>
    </message>
    <message>
        <source>Show the window in LANG for this run: de or en (default: the language of the user&apos;s locale).</source>
        <translation>Das Fenster für diesen Lauf in der Sprache LANG zeigen: de oder en (Vorgabe: die Sprache der Locale des Benutzers).</translation>
    </message>
    <message>
        <source>
Qt&apos;s own options, such as -platform and -style, are accepted too.
See norvane(1).
</source>
        <translation>
Qts eigene Optionen wie -platform und -style werden ebenfalls angenommen.
Siehe norvane(1).
</translation>
    </message>
    <message>
        <source>norvane: no translation into &apos;%1&apos; (see norvane --help)
</source>
        <translation>norvane: keine Übersetzung in &apos;%1&apos; (siehe norvane --help)
</translation>
    </message>
    <message>
        <source>norvane: %1 &apos;%2&apos; (see norvane --help)
</source>
        <translation>norvane: %1 &apos;%2&apos; (siehe norvane --help)
</translation>
    </message>
    <message>
        <source>unknown option</source>
        <translation>unbekannte Option</translation>
    </message>
    <message>
        <source>unexpected argument</source>
        <translation>unerwartetes Argument</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Text (Enter: new line, Ctrl+Enter: Go)</source>
        <translation>Text (Eingabe: neue Zeile, Strg+Eingabe: Los)</translation>
    </message>
    <message>
        <source>To Formula</source>
        <translation>Zur Formel</translation>
    </message>
    <message>
        <source>Save as GPX…</source>
        <translation>Als GPX speichern …</translation>
    </message>
    <message>
        <source>Findings</source>
        <translation>Fundstellen</translation>
    </message>
    <message>
        <source>Found</source>
        <translation>Gefunden</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Computing %1 candidates …</source>
        <translation>%1 Kandidaten werden berechnet …</translation>
    </message>
    <message>
        <source>… %1 more succeeded</source>
        <translation>… %1 weitere gelungen</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>Werte</translation>
    </message>
    <message>
        <source>Variables</source>
        <translation>Variablen</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Meldung</translation>
    </message>
    <message>
        <source>Candidates</source>
        <translation>Kandidaten</translation>
    </message>
    <message>
        <source>Formula</source>
        <translation>Formel</translation>
    </message>
    <message>
        <source>Copy coordinate</source>
        <translation>Koordinate kopieren</translation>
    </message>
    <message>
        <source>Tool</source>
        <translation>Werkzeug</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>Geometrie</translation>
    </message>
    <message>
        <source>Save as GPX</source>
        <translation>Als GPX speichern</translation>
    </message>
    <message>
        <source>GPX files (*.gpx);;All files (*)</source>
        <translation>GPX-Dateien (*.gpx);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>WGS 84 to grid</source>
        <translation>WGS 84 nach Gitter</translation>
    </message>
    <message>
        <source>Grid to WGS 84</source>
        <translation>Gitter nach WGS 84</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Gitter</translation>
    </message>
    <message>
        <source>Transformation</source>
        <translation>Transformation</translation>
    </message>
    <message>
        <source>WGS 84 is taken as ETRS89: in Europe they differ by well under a metre today.</source>
        <translation>WGS 84 gilt als ETRS89: in Europa unterscheiden sie sich heute um deutlich weniger als einen Meter.</translation>
    </message>
    <message>
        <source>National Grid</source>
        <translation>Landesgitter</translation>
    </message>
    <message>
        <source>empty brackets</source>
        <translation>leere Klammern</translation>
    </message>
    <message>
        <source>a letter</source>
        <translation>ein Buchstabe</translation>
    </message>
    <message>
        <source>a value</source>
        <translation>ein Wert</translation>
    </message>
    <message>
        <source>number too large: %1</source>
        <translation>Zahl zu groß: %1</translation>
    </message>
    <message>
        <source>unknown function %1 (there are cs and ics)</source>
        <translation>unbekannte Funktion %1 (es gibt cs und ics)</translation>
    </message>
    <message>
        <source>missing number after %1</source>
        <translation>Zahl fehlt nach %1</translation>
    </message>
    <message>
        <source>missing number before %1</source>
        <translation>Zahl fehlt vor %1</translation>
    </message>
    <message>
        <source>unexpected %1 (whole numbers only)</source>
        <translation>unerwartet: %1 (nur ganze Zahlen)</translation>
    </message>
    <message>
        <source>unexpected %1</source>
        <translation>unerwartet: %1</translation>
    </message>
    <message>
        <source>%1 joined with %2</source>
        <translation>%1 verbunden mit %2</translation>
    </message>
    <message>
        <source>joins a negative number as digits: %1 and %2</source>
        <translation>verbindet eine negative Zahl als Ziffern: %1 und %2</translation>
    </message>
    <message>
        <source>%1 at character %2 closes nothing</source>
        <translation>%1 an Zeichen %2 schließt nichts</translation>
    </message>
    <message>
        <source>%1 at character %2 closed by %3 at character %4</source>
        <translation>%1 an Zeichen %2 geschlossen durch %3 an Zeichen %4</translation>
    </message>
    <message>
        <source>%1 at character %2 is not closed</source>
        <translation>%1 an Zeichen %2 ist nicht geschlossen</translation>
    </message>
    <message>
        <source>unbalanced brackets: %1</source>
        <translation>unausgeglichene Klammern: %1</translation>
    </message>
    <message>
        <source>%1 has more than one digit</source>
        <translation>%1 hat mehr als eine Ziffer</translation>
    </message>
    <message>
        <source>latitude outside ±90: %1</source>
        <translation>Breite außerhalb ±90: %1</translation>
    </message>
    <message>
        <source>longitude outside ±180: %1</source>
        <translation>Länge außerhalb ±180: %1</translation>
    </message>
    <message>
        <source>more than %1 combinations; at most %2</source>
        <translation>mehr als %1 Kombinationen; höchstens %2</translation>
    </message>
    <message>
        <source>%1 combinations; at most %2</source>
        <translation>%1 Kombinationen; höchstens %2</translation>
    </message>
    <message>
        <source>a template of %1 characters allows at most %2 combinations, not %3</source>
        <translation>eine Vorlage aus %1 Zeichen erlaubt höchstens %2 Kombinationen, nicht %3</translation>
    </message>
    <message>
        <source>values: %1</source>
        <translation>Werte: %1</translation>
    </message>
    <message>
        <source>one letter per variable: %1</source>
        <translation>ein Buchstabe pro Variable: %1</translation>
    </message>
    <message>
        <source>no &apos;=&apos; after %1</source>
        <translation>kein &apos;=&apos; nach %1</translation>
    </message>
    <message>
        <source>%1 is assigned twice</source>
        <translation>%1 ist zweimal zugewiesen</translation>
    </message>
    <message>
        <source>%1: values are whole numbers from 0</source>
        <translation>%1: Werte sind ganze Zahlen ab 0</translation>
    </message>
    <message>
        <source>%1: value too large: %2</source>
        <translation>%1: Wert zu groß: %2</translation>
    </message>
    <message>
        <source>%1: a step of 0</source>
        <translation>%1: eine Schrittweite von 0</translation>
    </message>
    <message>
        <source>%1...: a step needs a range, as in 2-8/2</source>
        <translation>%1...: eine Schrittweite braucht einen Bereich, wie in 2-8/2</translation>
    </message>
    <message>
        <source>the values end where %1 belongs</source>
        <translation>die Werte enden, wo %1 hingehört</translation>
    </message>
    <message>
        <source>expected %1 at &quot;%2&quot;</source>
        <translation>erwartet: %1 bei &quot;%2&quot;</translation>
    </message>
    <message>
        <source>a number for %1</source>
        <translation>eine Zahl für %1</translation>
    </message>
    <message>
        <source>norvane: %1 (see norvane --help)
</source>
        <translation>norvane: %1 (siehe norvane --help)
</translation>
    </message>
    <message>
        <source>PROJ&apos;s database proj.db not found</source>
        <translation>PROJ-Datenbank proj.db nicht gefunden</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Cannot transform to %1: %2</source>
        <translation>Keine Transformation nach %1 möglich: %2</translation>
    </message>
    <message>
        <source>grid file %1 not found</source>
        <translation>Gitterdatei %1 nicht gefunden</translation>
    </message>
    <message>
        <source>Cannot transform %1 to %2: %3</source>
        <translation>%1 lässt sich nicht nach %2 transformieren: %3</translation>
    </message>
</context>
</TS>
