' Dato og tid: de indbyggede funktioner.
Option Explicit

Dim nu
nu = Now
WScript.Echo "Nu: " & nu
WScript.Echo "År: " & Year(nu) & ", måned: " & Month(nu) & ", dag: " & Day(nu)
WScript.Echo "Time: " & Hour(nu) & ", minut: " & Minute(nu) & ", sekund: " & Second(nu)

' Weekday giver 1 for søndag ... 7 for lørdag (med standardindstillingen).
Dim dage
dage = Array("søndag", "mandag", "tirsdag", "onsdag", "torsdag", "fredag", "lørdag")
WScript.Echo "I dag er det " & dage(Weekday(nu) - 1)

' En dato er et tal (dage), så dagens nummer i året er en forskel mellem to datoer.
WScript.Echo "Dag nummer " & CLng(Date - DateSerial(Year(nu), 1, 1)) + 1 & " i året"
WScript.Echo "Måned: " & MonthName(Month(nu))
