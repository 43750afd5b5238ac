' Hej verden - det mindste script der viser noget.
' Kør det med F9 (et vindue) eller "Kør som cscript" (konsollen).
Option Explicit

Dim hilsen
hilsen = "Hej verden! Klokken er " & Time & " den " & Date & "."
WScript.Echo hilsen

' WScript.ScriptName er scriptets eget filnavn.
WScript.Echo "Dette script hedder " & WScript.ScriptName
