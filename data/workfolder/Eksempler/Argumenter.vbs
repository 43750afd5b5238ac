' Argumenter: et script kan få ord med fra kommandolinjen, for eksempel
'   cscript Argumenter.vbs æble "to ord" 3
' WScript.Arguments er listen; Count er antallet.
Option Explicit

Dim i
If WScript.Arguments.Count = 0 Then
    WScript.Echo "Ingen argumenter. Prøv: cscript Argumenter.vbs en to tre"
Else
    WScript.Echo "Antal argumenter: " & WScript.Arguments.Count
    For i = 0 To WScript.Arguments.Count - 1
        WScript.Echo "  " & (i + 1) & ": " & WScript.Arguments(i)
    Next
End If
