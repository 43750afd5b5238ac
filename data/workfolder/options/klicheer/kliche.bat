@echo off
rem ------------------------------------------------------------
rem Navn:
rem Formål:
rem ------------------------------------------------------------
setlocal

if "%~1"=="" (
    echo Brug: %~nx0 fil
    exit /b 1
)

echo Behandler %1
rem Skriv kommandoerne her.

endlocal
exit /b 0
