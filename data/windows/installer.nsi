; SPDX-FileCopyrightText: 2026 The Vornak developers
; SPDX-License-Identifier: GPL-3.0-or-later
; The per-user installer: no administrator rights, a Start-menu entry named
; "Vornak", and an uninstaller in Apps & Features. /S runs it silently.
; makensis -DVERSION=... -DSOURCE=<the zip's folder> -DOUTFILE=... installer.nsi
; The game is 64-bit only, and so is the installer: it runs where the game runs.
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user
Name "Vornak"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\Vornak"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Vornak"
VIProductVersion "${VERSION}.0"
VIAddVersionKey "ProductName" "Vornak"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "FileDescription" "Vornak installer"
VIAddVersionKey "CompanyName" "The Vornak developers"
VIAddVersionKey "LegalCopyright" "2026 The Vornak developers; GPL-3.0-or-later"

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

Section
    SetShellVarContext current
    SetOutPath "$INSTDIR"
    File /r "${SOURCE}\*"
    WriteUninstaller "$INSTDIR\uninstall.exe"
    CreateShortcut "$SMPROGRAMS\Vornak.lnk" "$INSTDIR\vornak.exe"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Vornak"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "The Vornak developers"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\vornak.exe"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
    SetShellVarContext current
    Delete "$SMPROGRAMS\Vornak.lnk"
    RMDir /r "$INSTDIR"
    ; The folder of per-user programs, which the install may have made: only
    ; if no other program is in it.
    RMDir "$LOCALAPPDATA\Programs"
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
