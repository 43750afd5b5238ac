' Skriv denne måneds kalender med mandag som første dag i ugen.
Option Explicit

Dim idag, foerste, dage, kolonne, linje, d
idag = Date
foerste = DateSerial(Year(idag), Month(idag), 1)
' Den første i næste måned minus den første i denne giver antallet af dage.
dage = CLng(DateSerial(Year(idag), Month(idag) + 1, 1) - foerste)

WScript.Echo MonthName(Month(idag)) & " " & Year(idag)
WScript.Echo " ma ti on to fr lø sø"

' Weekday med vbMonday som anden parameter giver 1 for mandag ... 7 for søndag.
kolonne = Weekday(foerste, vbMonday)
linje = String(3 * (kolonne - 1), " ")
For d = 1 To dage
    linje = linje & Right("   " & d, 3)
    If kolonne = 7 Then
        WScript.Echo linje
        linje = ""
        kolonne = 1
    Else
        kolonne = kolonne + 1
    End If
Next
If linje <> "" Then WScript.Echo linje
