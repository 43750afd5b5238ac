' Regn med datoer: DateSerial bygger en dato, og to datoer trukket fra hinanden
' giver antallet af dage imellem dem. DateAdd lægger dage, måneder eller år til.
Option Explicit

Dim idag, jul, dage
idag = Date
jul = DateSerial(Year(idag), 12, 24)
If jul < idag Then jul = DateSerial(Year(idag) + 1, 12, 24)   ' juleaften er overstået i år

dage = CLng(jul - idag)
If dage = 0 Then
    WScript.Echo "Det er juleaften i dag!"
Else
    WScript.Echo "Der er " & dage & " dage til juleaften (" & jul & ")."
End If

' Om 100 dage:
WScript.Echo "Om 100 dage er det " & DateAdd("d", 100, idag)
' Klokkeslættet er tal også: hvor mange minutter er der gået af døgnet?
WScript.Echo "Minutter siden midnat: " & (Hour(Now) * 60 + Minute(Now))
