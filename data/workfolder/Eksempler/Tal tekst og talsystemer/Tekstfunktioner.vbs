' De mest brugte tekstfunktioner.
Option Explicit

Dim s, dele, i, ud
s = "  Ravnen flyver over Skagen  "
WScript.Echo "[" & Trim(s) & "]  længde " & Len(Trim(s))
s = Trim(s)
WScript.Echo "Store bogstaver: " & UCase(s)
WScript.Echo "De første 6 tegn: " & Left(s, 6) & ", de sidste 6: " & Right(s, 6)
WScript.Echo "Fra tegn 8, 6 tegn: " & Mid(s, 8, 6)
WScript.Echo "'over' står på plads " & InStr(s, "over")
WScript.Echo "Baglæns: " & StrReverse(s)
WScript.Echo Replace(s, "Skagen", "Gedser")

' Split deler ved mellemrum; saml igen med en løkke.
dele = Split(s, " ")
ud = ""
For i = UBound(dele) To 0 Step -1
    ud = ud & dele(i)
    If i > 0 Then ud = ud & " "
Next
WScript.Echo "Ordene i omvendt orden: " & ud

' Tal og tekst: CInt, CDbl og FormatNumber.
WScript.Echo "2 + ""3"" = " & (2 + CInt("3")) & ", men ""2"" & ""3"" = " & ("2" & "3")
WScript.Echo "Pi med to decimaler: " & FormatNumber(4 * Atn(1), 2)
