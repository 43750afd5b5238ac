' En hjemmelavet klasse: en bankkonto med egenskaber, metoder og en fejlkontrol.
Option Explicit

Class Konto
    Private m_ejer
    Private m_saldo

    ' Class_Initialize kører, når et nyt objekt laves med New.
    Private Sub Class_Initialize()
        m_saldo = 0
    End Sub

    Public Property Let Ejer(navn)
        m_ejer = navn
    End Property
    Public Property Get Ejer()
        Ejer = m_ejer
    End Property

    ' Saldo kan kun læses udefra: der er ingen Property Let.
    Public Property Get Saldo()
        Saldo = m_saldo
    End Property

    Public Sub Indsaet(beloeb)
        m_saldo = m_saldo + beloeb
    End Sub

    ' Svarer False i stedet for at gå i minus.
    Public Function Haev(beloeb)
        If beloeb > m_saldo Then
            Haev = False
        Else
            m_saldo = m_saldo - beloeb
            Haev = True
        End If
    End Function
End Class

Dim k
Set k = New Konto
k.Ejer = "Karen"
k.Indsaet 500
WScript.Echo k.Ejer & " har " & k.Saldo & " kr."
WScript.Echo "Hæv 200: " & k.Haev(200) & ", saldo " & k.Saldo
WScript.Echo "Hæv 1000: " & k.Haev(1000) & ", saldo " & k.Saldo
