' Romertal begge veje: en tabel over værdier og tegn gør arbejdet.
Option Explicit

Dim vaerdier, tegn
vaerdier = Array(1000, 900, 500, 400, 100, 90, 50, 40, 10, 9, 5, 4, 1)
tegn = Array("M", "CM", "D", "CD", "C", "XC", "L", "XL", "X", "IX", "V", "IV", "I")

Function TilRomertal(ByVal tal)
    Dim i, s
    For i = 0 To UBound(vaerdier)
        Do While tal >= vaerdier(i)
            s = s & tegn(i)
            tal = tal - vaerdier(i)
        Loop
    Next
    TilRomertal = s
End Function

Function FraRomertal(s)
    Dim i, v, naeste, sum
    For i = 1 To Len(s)
        v = Vaerdi(Mid(s, i, 1))
        naeste = 0
        If i < Len(s) Then naeste = Vaerdi(Mid(s, i + 1, 1))
        ' Et mindre tegn foran et større trækkes fra: IV er 4.
        If v < naeste Then sum = sum - v Else sum = sum + v
    Next
    FraRomertal = sum
End Function

Function Vaerdi(c)
    Select Case UCase(c)
        Case "I": Vaerdi = 1
        Case "V": Vaerdi = 5
        Case "X": Vaerdi = 10
        Case "L": Vaerdi = 50
        Case "C": Vaerdi = 100
        Case "D": Vaerdi = 500
        Case "M": Vaerdi = 1000
        Case Else: Vaerdi = 0
    End Select
End Function

Dim t
For Each t In Array(4, 9, 14, 1999, 2026)
    WScript.Echo t & " = " & TilRomertal(t) & " = " & FraRomertal(TilRomertal(t))
Next
