' Regulære udtryk (RegExp): find mønstre i tekst.
Option Explicit

Dim re, fund, tekst
tekst = "Ring på 12 34 56 78 eller 87 65 43 21, men ikke 123."

Set re = New RegExp
re.Pattern = "\d\d \d\d \d\d \d\d"   ' otte cifre i par
re.Global = True                      ' find alle, ikke kun det første

For Each fund In re.Execute(tekst)
    WScript.Echo "Telefonnummer fundet: " & fund.Value & " (position " & fund.FirstIndex & ")"
Next

' Replace med et mønster: skjul numrene.
WScript.Echo re.Replace(tekst, "xx xx xx xx")

' Test svarer blot ja eller nej.
re.Pattern = "^[A-ZÆØÅ][a-zæøå]+$"
WScript.Echo "Er 'Ærø' et navn? " & re.Test("Ærø")
