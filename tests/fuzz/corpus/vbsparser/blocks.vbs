For i = 1 To 10 Step 2
  Select Case i
  Case 1, 3: x = &HFF
  Case 5 To 7
    Do While x > 0 : x = x \ 2 : Loop
  Case Is > 8
  Case Else
  End Select
Next
On Error Resume Next
d = #1/2/2003#
[en ting] = _
  "tekst ""citat"""
