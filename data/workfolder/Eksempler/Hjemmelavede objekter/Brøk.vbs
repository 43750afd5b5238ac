' En brøk-klasse: objekter der regner med brøker og altid forkorter.
Option Explicit

Class Broek
    Public Taeller
    Public Naevner

    ' En "konstruktør": VBScript har ingen med parametre, så Init sætter værdierne.
    Public Function Init(t, n)
        Dim f
        f = Sfd(Abs(t), Abs(n))
        If n < 0 Then f = -f   ' fortegnet bor i tælleren
        Taeller = t / f
        Naevner = n / f
        Set Init = Me
    End Function

    Public Function Plus(anden)
        Set Plus = (New Broek).Init(Taeller * anden.Naevner + anden.Taeller * Naevner, Naevner * anden.Naevner)
    End Function

    Public Function Gange(anden)
        Set Gange = (New Broek).Init(Taeller * anden.Taeller, Naevner * anden.Naevner)
    End Function

    Public Function Tekst()
        If Naevner = 1 Then
            Tekst = CStr(Taeller)
        Else
            Tekst = Taeller & "/" & Naevner
        End If
    End Function

    ' Største fælles divisor efter Euklids metode.
    Private Function Sfd(a, b)
        Dim r
        Do While b <> 0
            r = a Mod b
            a = b
            b = r
        Loop
        Sfd = a
    End Function
End Class

Dim halv, tredjedel, sum
Set halv = (New Broek).Init(1, 2)
Set tredjedel = (New Broek).Init(2, 6)
Set sum = halv.Plus(tredjedel)
WScript.Echo halv.Tekst & " + " & tredjedel.Tekst & " = " & sum.Tekst
WScript.Echo halv.Tekst & " * " & tredjedel.Tekst & " = " & halv.Gange(tredjedel).Tekst
WScript.Echo "6/4 forkortes til " & (New Broek).Init(6, 4).Tekst
