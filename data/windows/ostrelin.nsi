; The Windows installer of Ostrelin, built with NSIS 3:
;   makensis -DOSTRELIN_REPORT_EXE=<path of ostrelin-report.exe> [-DOSTRELIN_GUI_DIR=<folder>]
;            [-DOUTFILE=<installer to write>] ostrelin.nsi
; OSTRELIN_GUI_DIR is the folder of ostrelin.exe after windeployqt (the Qt DLLs and plug-in
; folders beside it); without it the installer holds the command-line tool alone.
; The layout is that of `cmake --install`: the programs in bin\, the help document in
; share\ostrelin\. The program finds that folder and keeps its settings and files in the user's
; %APPDATA%\Ostrelin, never in the installation folder, which the uninstaller removes.

Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin

!include "MUI2.nsh"
!include "FileFunc.nsh"

!ifndef OSTRELIN_REPORT_EXE
  !error "OSTRELIN_REPORT_EXE must name the ostrelin-report.exe to install"
!endif
!ifndef OUTFILE
  !define OUTFILE "ostrelin-setup.exe"
!endif
!ifndef VERSION
  !define VERSION "1.0.0.0"
!endif
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Ostrelin"

Name "Ostrelin"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\Ostrelin"
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
VIProductVersion "${VERSION}"
VIAddVersionKey /LANG=1036 "ProductName" "Ostrelin"
VIAddVersionKey /LANG=1036 "FileDescription" "Installation d'Ostrelin"
VIAddVersionKey /LANG=1036 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1036 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1036 "LegalCopyright" "Ostrelin developers"

!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "French"

; The uninstaller deletes the folders it made: the installation always goes into a folder of its
; own named "Ostrelin", whatever folder was chosen, so that removing it never takes anything else.
Function EnsureOwnFolder
  ${GetFileName} "$INSTDIR" $0
  StrCmp $0 "Ostrelin" +2 0
    StrCpy $INSTDIR "$INSTDIR\Ostrelin"
FunctionEnd

Function .onInit
  SetRegView 64
  Call EnsureOwnFolder
FunctionEnd

Function .onVerifyInstDir
  Call EnsureOwnFolder
FunctionEnd

Section "Ostrelin"
  SetShellVarContext all
  SetOutPath "$INSTDIR\bin"
  File "/oname=ostrelin-report.exe" "${OSTRELIN_REPORT_EXE}"
!ifdef OSTRELIN_GUI_DIR
  File /r "${OSTRELIN_GUI_DIR}\*.*"
  SetOutPath "$INSTDIR\share\ostrelin"
  File "${__FILEDIR__}\..\Aide.rtf"
  File "${__FILEDIR__}\..\Help.rtf"
  File "${__FILEDIR__}\..\ostrelin.png"
  CreateShortcut "$SMPROGRAMS\Ostrelin.lnk" "$INSTDIR\bin\ostrelin.exe"
!endif
  WriteUninstaller "$INSTDIR\uninstall.exe"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "Ostrelin"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "Ostrelin developers"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Function un.onInit
  SetRegView 64
FunctionEnd

Section "Uninstall"
  SetShellVarContext all
  Delete "$SMPROGRAMS\Ostrelin.lnk"
  RMDir /r "$INSTDIR\bin"
  RMDir /r "$INSTDIR\share\ostrelin"
  RMDir "$INSTDIR\share"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
