' Tilfældige tal: kast en terning 600 gange og tæl, hvor tit hver side kommer op.
Option Explicit

Dim antal(6), i, kast, side, streg
Randomize   ' uden Randomize kommer de samme "tilfældige" tal hver gang

For i = 1 To 600
    ' Rnd giver et tal fra 0 til (men ikke med) 1; Int(6 * Rnd) + 1 giver 1 til 6.
    kast = Int(6 * Rnd) + 1
    antal(kast) = antal(kast) + 1
Next

For side = 1 To 6
    ' Én stjerne for hver 5 kast.
    streg = String(antal(side) \ 5, "*")
    WScript.Echo side & ": " & Right("   " & antal(side), 3) & " " & streg
Next
