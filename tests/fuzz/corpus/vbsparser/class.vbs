Class Tæller
  Private m_n
  Public Default Property Get N
    N = m_n
  End Property
  Public Sub Op() : m_n = m_n + 1 : End Sub
End Class
Set t = New Tæller
With t
  .Op
End With
