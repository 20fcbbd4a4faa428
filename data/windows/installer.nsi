; SPDX-FileCopyrightText: 2026 The Vornak developers
; SPDX-License-Identifier: GPL-3.0-or-later
; The per-user installer: no administrator rights, a Start-menu entry named
; "Vornak", and an uninstaller in Apps & Features. /S runs it silently.
; scripts/windows/installer writes the defines and files.nsh, the game's
; files by name, which the installer puts in and the uninstaller takes out:
; nothing else in the folder is touched.
; The game is 64-bit only, and so is the installer: it runs where the game runs.
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user
Name "Vornak"
OutFile "${OUTFILE}"
Icon "${ICON}"
UninstallIcon "${ICON}"
; Browse adds "\Vornak" to the folder picked, so that the game gets a folder
; of its own there.
InstallDir "$LOCALAPPDATA\Programs\Vornak"
; The done page has nothing to say that the Start-menu entry does not.
AutoCloseWindow true
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Vornak"
VIProductVersion "${VERSION}.0"
VIAddVersionKey "ProductName" "Vornak"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "FileDescription" "Vornak installer"
VIAddVersionKey "CompanyName" "The Vornak developers"
VIAddVersionKey "LegalCopyright" "2026 The Vornak developers; GPL-3.0-or-later"

!include "${FILES}"

Page directory "" "" checkFolderPage
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

; $0 is empty when the game may go into $INSTDIR: a folder not there yet, an
; empty one, or one that this installer filled before (its log, first line
; and all). Otherwise $0 says why not.
Function checkFolder
    Push $1
    Push $2
    StrCpy $0 ""
    IfFileExists "$INSTDIR\*.*" isFolder
    IfFileExists "$INSTDIR" 0 done
    StrCpy $0 "$INSTDIR is a file. Choose a folder for Vornak."
    Goto done
isFolder:
    FindFirst $1 $2 "$INSTDIR\*.*"
nextEntry:
    StrCmp $2 "" empty
    StrCmp $2 "." skip
    StrCmp $2 ".." skip
    FindClose $1
    Goto notEmpty
skip:
    FindNext $1 $2
    Goto nextEntry
empty:
    FindClose $1
    Goto done
notEmpty:
    ClearErrors
    FileOpen $1 "$INSTDIR\${LOG}" r
    IfErrors foreign
    FileRead $1 $2
    FileClose $1
    StrCmp $2 "${LOG_MARKER}$\r$\n" done
foreign:
    StrCpy $0 "$INSTDIR already holds other files. Vornak goes into an empty folder of its own, or over an earlier Vornak."
done:
    Pop $2
    Pop $1
FunctionEnd

Function .onInit
    IfSilent 0 +5
    Call checkFolder
    StrCmp $0 "" +3
    SetErrorLevel 2
    Quit
FunctionEnd

Function checkFolderPage
    Call checkFolder
    StrCmp $0 "" +3
    MessageBox MB_OK|MB_ICONSTOP "$0"
    Abort
FunctionEnd

Section
    SetShellVarContext current
    ; An earlier install leaves by its own uninstaller, so that the files it
    ; had and this one has not go too. _?= keeps it in the folder and waits.
    IfFileExists "$INSTDIR\uninstall.exe" 0 fresh
    ExecWait '"$INSTDIR\uninstall.exe" /S _?=$INSTDIR'
    Delete "$INSTDIR\uninstall.exe"
fresh:
    !insertmacro installFiles
    SetOutPath "$INSTDIR"
    WriteUninstaller "$INSTDIR\uninstall.exe"
    CreateShortcut "$SMPROGRAMS\Vornak.lnk" "$INSTDIR\vornak.exe"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Vornak"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "The Vornak developers"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\vornak.exe"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    ; In KiB, as Apps & Features reads it.
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" ${SIZE_KIB}
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
    SetShellVarContext current
    SetAutoClose true
    Delete "$SMPROGRAMS\Vornak.lnk"
    !insertmacro uninstallFiles
    Delete "$INSTDIR\uninstall.exe"
    ; Each only if empty: what the player put there stays, and its folders.
    RMDir "$INSTDIR"
    ; The folder of per-user programs, which the install may have made: only
    ; if no other program is in it.
    RMDir "$LOCALAPPDATA\Programs"
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
