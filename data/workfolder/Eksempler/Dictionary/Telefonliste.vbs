' En lille telefonliste: tilføj, slå op, ret og fjern i et Dictionary.
Option Explicit

Dim liste, navn, navne, numre, i
Set liste = CreateObject("Scripting.Dictionary")
liste.Add "Anna", "11 22 33 44"
liste.Add "Bo", "55 66 77 88"
liste.Add "Cecilie", "99 00 11 22"

' Slå op - spørg først med Exists, ellers oprettes nøglen tom.
navn = "Bo"
If liste.Exists(navn) Then WScript.Echo navn & " har nummer " & liste(navn)

liste("Anna") = "12 12 12 12"   ' ret et nummer
liste.Remove "Cecilie"          ' fjern en

' Keys og Items giver to lister i samme rækkefølge.
navne = liste.Keys
numre = liste.Items
For i = 0 To liste.Count - 1
    WScript.Echo navne(i) & vbTab & numre(i)
Next
