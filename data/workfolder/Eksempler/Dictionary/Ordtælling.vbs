' Ordtælling med et Dictionary: nøglen er ordet, værdien antallet.
Option Explicit

Dim tekst, ord, optalt, w, ordene, i
tekst = "den lille pige og den store hund og den lille kat"
Set optalt = CreateObject("Scripting.Dictionary")
optalt.CompareMode = 1   ' tekstsammenligning: "Den" og "den" er samme nøgle

ordene = Split(tekst, " ")
For i = 0 To UBound(ordene)
    w = ordene(i)
    If optalt.Exists(w) Then
        optalt(w) = optalt(w) + 1
    Else
        optalt.Add w, 1
    End If
Next

WScript.Echo optalt.Count & " forskellige ord:"
For Each ord In optalt.Keys
    WScript.Echo "  " & ord & ": " & optalt(ord)
Next
