' Tal i andre talsystemer: Hex og Oct er indbygget, binært laver vi selv.
Option Explicit

Function TilBinaer(ByVal tal)
    Dim s
    If tal = 0 Then s = "0"
    Do While tal > 0
        s = CStr(tal Mod 2) & s
        tal = tal \ 2
    Loop
    TilBinaer = s
End Function

Function FraBinaer(s)
    Dim i, v
    v = 0
    For i = 1 To Len(s)
        v = v * 2 + CInt(Mid(s, i, 1))
    Next
    FraBinaer = v
End Function

Dim tal
For Each tal In Array(0, 7, 10, 255, 1000)
    WScript.Echo tal & " = hex " & Hex(tal) & " = oktal " & Oct(tal) & " = binær " & TilBinaer(tal)
Next
' &H skriver et tal i hex direkte i koden.
WScript.Echo "&HFF = " & &HFF & ", &H10 = " & &H10 & ", 1010 binært = " & FraBinaer("1010")
