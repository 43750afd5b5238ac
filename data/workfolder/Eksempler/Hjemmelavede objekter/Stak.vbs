' En stak (sidst ind, først ud) bygget som klasse over et array der vokser.
Option Explicit

Class Stak
    Private m_elementer   ' bliver et array i Class_Initialize
    Private m_antal

    Private Sub Class_Initialize()
        m_antal = 0
        ReDim m_elementer(3)
    End Sub

    Public Sub Push(vaerdi)
        ' Fordobl pladsen, når arrayet er fuldt; Preserve beholder indholdet.
        If m_antal > UBound(m_elementer) Then ReDim Preserve m_elementer(2 * m_antal)
        m_elementer(m_antal) = vaerdi
        m_antal = m_antal + 1
    End Sub

    Public Function Pop()
        If m_antal = 0 Then
            Pop = Empty
        Else
            m_antal = m_antal - 1
            Pop = m_elementer(m_antal)
        End If
    End Function

    Public Property Get Antal()
        Antal = m_antal
    End Property
End Class

Dim s, i, ud
Set s = New Stak
For i = 1 To 10
    s.Push i * i
Next
WScript.Echo "Stakken har " & s.Antal & " tal."
ud = ""
Do While s.Antal > 0
    ud = ud & s.Pop() & " "
Loop
WScript.Echo "Taget ud i omvendt orden: " & ud
