<#
.SYNOPSIS
    Kort beskrivelse af scriptet.
.DESCRIPTION
    Længere beskrivelse.
#>
[CmdletBinding()]
param(
    [string]$Sti = "."
)

Set-StrictMode -Version Latest
$ErrorActionPreference = "Stop"

Get-ChildItem -Path $Sti | ForEach-Object {
    Write-Output $_.Name
}
