; The Windows installer. scripts/windows-package builds it with makensis and defines:
;   VERSION         the program's version (1.2.3)
;   DIST            the deployed folder the files come from
;   FILES           an include it generated from that folder: the macros INSTALL_FILES and
;                   REMOVE_FILES, which name every file and folder, so that the uninstaller
;                   removes exactly what was installed
;   ESTIMATED_SIZE  the folder's size in KB, for Add or Remove Programs
;   OUTFILE         the setup program to write
;
; For the current user by default, into %LOCALAPPDATA%\Programs\Pitwright, without
; administrator rights. For everyone, into Program Files, asks for them.
; Command line:
;   /S            silent, for the current user unless /AllUsers is given
;   /AllUsers     for everyone on this computer (asks for administrator rights when needed)
;   /CurrentUser  for the current user only
;   /D=FOLDER     the folder to install into (last, unquoted, as with every NSIS setup)
; The uninstaller takes /S too.

Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user
ManifestSupportedOS all
ManifestDPIAware true

!include MUI2.nsh
!include LogicLib.nsh
!include FileFunc.nsh
!include nsDialogs.nsh
!include StrFunc.nsh
!include "${FILES}"

!define PUBLISHER "The Pitwright authors"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Pitwright"
!define CAR_PROGID "Pitwright.CarFile"
!define PACKAGE_PROGID "Pitwright.CarPackage"
!define UNINSTALLER "uninstall.exe"

Name "Pitwright"
OutFile "${OUTFILE}"
BrandingText "Pitwright ${VERSION}"
VIProductVersion "${VERSION}.0"
VIAddVersionKey ProductName "Pitwright"
VIAddVersionKey ProductVersion "${VERSION}"
VIAddVersionKey FileVersion "${VERSION}"
VIAddVersionKey CompanyName "${PUBLISHER}"
VIAddVersionKey FileDescription "Pitwright ${VERSION} Setup"
VIAddVersionKey LegalCopyright "${PUBLISHER}"

Var AllUsers        ; 1: for everyone, HKLM and Program Files
Var ModeGiven       ; 1: the command line or the elevated restart chose, no page asks
Var JustMeButton
Var EveryoneButton
Var Created         ; "|key|...|folder|": what the installation made that others may share

${UnStrLoc}

!define MUI_ICON "${DIST}/pitwright.ico"
!define MUI_UNICON "${DIST}/pitwright.ico"
!define MUI_ABORTWARNING

Page custom ModePage ModePageLeave
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\pitwright.exe"
!define MUI_PAGE_CUSTOMFUNCTION_SHOW FinishPageShow
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

!insertmacro MUI_LANGUAGE "English"

; Context, registry root (SHCTX) and default folder of the chosen mode. A folder given with /D
; or chosen on the page stays.
!macro USE_MODE UN
Function ${UN}UseMode
  ${If} $AllUsers == 1
    SetShellVarContext all
  ${Else}
    SetShellVarContext current
  ${EndIf}
FunctionEnd
!macroend
!insertmacro USE_MODE ""
!insertmacro USE_MODE "un."

Function DefaultFolder
  ${If} $AllUsers == 1
    StrCpy $INSTDIR "$PROGRAMFILES64\Pitwright"
  ${Else}
    StrCpy $INSTDIR "$LOCALAPPDATA\Programs\Pitwright"
  ${EndIf}
FunctionEnd

Function IsAdmin ; pushes 1 when this process already has administrator rights
  UserInfo::GetAccountType
  Pop $0
  ${If} $0 == "Admin"
    Push 1
  ${Else}
    Push 0
  ${EndIf}
FunctionEnd

; Starts this setup again with administrator rights for everyone, waits for it and ends this one.
; Returns only when the restart could not be started (refused or cancelled).
Function RestartElevated
  ${GetParameters} $0
  HideWindow
  ClearErrors
  ExecShellWait "runas" "$EXEPATH" "/AllUsers $0"
  ${IfNot} ${Errors}
    Quit
  ${EndIf}
  BringToFront
FunctionEnd

Function .onInit
  StrCpy $AllUsers 0
  StrCpy $ModeGiven 0
  ${GetParameters} $0
  ClearErrors
  ${GetOptions} $0 "/AllUsers" $1
  ${IfNot} ${Errors}
    StrCpy $AllUsers 1
    StrCpy $ModeGiven 1
  ${EndIf}
  ClearErrors
  ${GetOptions} $0 "/CurrentUser" $1
  ${IfNot} ${Errors}
    StrCpy $AllUsers 0
    StrCpy $ModeGiven 1
  ${EndIf}
  ${If} ${Silent}
    StrCpy $ModeGiven 1
  ${EndIf}
  ${If} $AllUsers == 1
    Call IsAdmin
    Pop $0
    ${If} $0 == 0
      Call RestartElevated
      MessageBox MB_ICONSTOP "Installing Pitwright for everyone needs administrator rights. Run the setup again and allow it, or install it just for yourself." /SD IDOK
      SetErrorLevel 740 ; ERROR_ELEVATION_REQUIRED
      Quit
    ${EndIf}
  ${EndIf}
  Call UseMode
  ${If} $INSTDIR == ""
    Call DefaultFolder
  ${EndIf}
FunctionEnd

Function ModePage
  ${If} $ModeGiven == 1
    Abort
  ${EndIf}
  !insertmacro MUI_HEADER_TEXT "Choose Users" "Choose who can use Pitwright on this computer."
  nsDialogs::Create 1018
  Pop $0
  ${NSD_CreateRadioButton} 0 10u 100% 12u "Just for &me (no administrator rights needed)"
  Pop $JustMeButton
  ${NSD_CreateRadioButton} 0 30u 100% 12u "For &everyone on this computer (asks for administrator rights)"
  Pop $EveryoneButton
  ${If} $AllUsers == 1
    ${NSD_Check} $EveryoneButton
  ${Else}
    ${NSD_Check} $JustMeButton
  ${EndIf}
  nsDialogs::Show
FunctionEnd

Function ModePageLeave
  ${NSD_GetState} $EveryoneButton $0
  ${If} $0 == ${BST_CHECKED}
    Call IsAdmin
    Pop $1
    ${If} $1 == 0
      Call RestartElevated
      MessageBox MB_ICONEXCLAMATION "Installing for everyone needs administrator rights. Allow them, or choose to install just for yourself."
      Abort
    ${EndIf}
    StrCpy $0 1
  ${Else}
    StrCpy $0 0
  ${EndIf}
  ${If} $0 != $AllUsers
    StrCpy $AllUsers $0
    Call UseMode
    Call DefaultFolder
  ${EndIf}
FunctionEnd

; An elevated setup would start the program elevated too; a user then starts it from the menu.
Function FinishPageShow
  ${If} $AllUsers == 1
    SendMessage $mui.FinishPage.Run ${BM_SETCHECK} ${BST_UNCHECKED} 0
    ShowWindow $mui.FinishPage.Run ${SW_HIDE}
  ${EndIf}
FunctionEnd

; An earlier installation in this mode is removed first by its own uninstaller, so that files an
; older version had and this one has not do not stay behind unlisted.
Function RemoveEarlier
  ReadRegStr $0 SHCTX "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $0 != ""
  ${AndIf} ${FileExists} "$0\${UNINSTALLER}"
    DetailPrint "Removing the earlier installation in $0"
    ExecWait '"$0\${UNINSTALLER}" /S _?=$0'
    Delete "$0\${UNINSTALLER}"
    RMDir "$0"
  ${EndIf}
FunctionEnd

; Keys and folders that others may share are removed with the installation only when it made
; them, and only when empty; the list goes into the Add or Remove Programs entry.
!macro REMEMBER_NEW_KEY KEY
  ClearErrors
  EnumRegKey $0 SHCTX "${KEY}" 0
  ${If} ${Errors}
    StrCpy $Created "$Created${KEY}|"
  ${EndIf}
!macroend
!macro REMOVE_IF_MADE_KEY KEY
  ${UnStrLoc} $0 $Created "|${KEY}|" ">"
  ${If} $0 != ""
    DeleteRegKey /ifempty SHCTX "${KEY}"
  ${EndIf}
!macroend

Section "Pitwright"
  Call RemoveEarlier
  StrCpy $Created "|"
  !insertmacro REMEMBER_NEW_KEY "Software\Classes"
  !insertmacro REMEMBER_NEW_KEY "Software\Classes\.viv"
  !insertmacro REMEMBER_NEW_KEY "Software\Classes\.viv\OpenWithProgids"
  !insertmacro REMEMBER_NEW_KEY "Software\Classes\.zip"
  !insertmacro REMEMBER_NEW_KEY "Software\Classes\.zip\OpenWithProgids"
  !insertmacro REMEMBER_NEW_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall"
  ${GetParent} "$INSTDIR" $1
  ${IfNot} ${FileExists} "$1\*.*"
    StrCpy $Created "$Created$1|"
  ${EndIf}
  !insertmacro INSTALL_FILES
  SetOutPath "$INSTDIR"
  WriteUninstaller "$INSTDIR\${UNINSTALLER}"

  CreateShortcut "$SMPROGRAMS\Pitwright.lnk" "$INSTDIR\pitwright.exe" "" "$INSTDIR\pitwright.exe" 0 \
    SW_SHOWNORMAL "" "Install, remove and group the add-on cars of Need for Speed: High Stakes"

  ; Car files open with Pitwright; car packages (.zip) only offer it under Open with.
  WriteRegStr SHCTX "Software\Classes\${CAR_PROGID}" "" "Need for Speed: High Stakes car"
  WriteRegStr SHCTX "Software\Classes\${CAR_PROGID}\DefaultIcon" "" '"$INSTDIR\pitwright.exe",0'
  WriteRegStr SHCTX "Software\Classes\${CAR_PROGID}\shell\open\command" "" '"$INSTDIR\pitwright.exe" "%1"'
  WriteRegStr SHCTX "Software\Classes\${PACKAGE_PROGID}" "" "Car package"
  WriteRegStr SHCTX "Software\Classes\${PACKAGE_PROGID}\DefaultIcon" "" '"$INSTDIR\pitwright.exe",0'
  WriteRegStr SHCTX "Software\Classes\${PACKAGE_PROGID}\shell\open\command" "" '"$INSTDIR\pitwright.exe" "%1"'
  ; A .viv that another program already opens keeps it; Pitwright is then offered under Open with.
  ReadRegStr $0 SHCTX "Software\Classes\.viv" ""
  ${If} $0 == ""
    WriteRegStr SHCTX "Software\Classes\.viv" "" "${CAR_PROGID}"
  ${EndIf}
  WriteRegStr SHCTX "Software\Classes\.viv\OpenWithProgids" "${CAR_PROGID}" ""
  WriteRegStr SHCTX "Software\Classes\.zip\OpenWithProgids" "${PACKAGE_PROGID}" ""

  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "Pitwright"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" '"$INSTDIR\pitwright.exe",0'
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\${UNINSTALLER}"'
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\${UNINSTALLER}" /S'
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" ${ESTIMATED_SIZE}
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "PitwrightCreated" "$Created"

  ; SHCNE_ASSOCCHANGED: Explorer shows the new file types without a restart.
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd

; The uninstaller serves the installation whose Add or Remove Programs entry names its folder:
; for everyone when the machine-wide one does.
Function un.onInit
  StrCpy $AllUsers 0
  ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $0 != ""
  ${AndIf} $0 == $INSTDIR
    StrCpy $AllUsers 1
    UserInfo::GetAccountType
    Pop $1
    ${If} $1 != "Admin"
      ${GetParameters} $2
      HideWindow
      ClearErrors
      ExecShellWait "runas" "$EXEPATH" "$2"
      ${IfNot} ${Errors}
        Quit
      ${EndIf}
      MessageBox MB_ICONSTOP "Pitwright was installed for everyone; removing it needs administrator rights." /SD IDOK
      SetErrorLevel 740 ; ERROR_ELEVATION_REQUIRED
      Quit
    ${EndIf}
  ${EndIf}
  Call un.UseMode
FunctionEnd

; Removes its own entries only: another program's .viv or .zip handler stays.
Section "Uninstall"
  ReadRegStr $Created SHCTX "${UNINSTALL_KEY}" "PitwrightCreated"
  !insertmacro REMOVE_FILES
  Delete "$INSTDIR\${UNINSTALLER}"
  ; Not the folder it removes: Windows keeps a process's current folder in use.
  SetOutPath "$TEMP"
  ; Without /r: a player's own files (a pitwright.ini) keep the folder and stay.
  RMDir "$INSTDIR"
  ${GetParent} "$INSTDIR" $1
  ${UnStrLoc} $0 $Created "|$1|" ">"
  ${If} $0 != ""
    RMDir "$1"
  ${EndIf}

  Delete "$SMPROGRAMS\Pitwright.lnk"

  DeleteRegKey SHCTX "Software\Classes\${CAR_PROGID}"
  DeleteRegKey SHCTX "Software\Classes\${PACKAGE_PROGID}"
  ReadRegStr $0 SHCTX "Software\Classes\.viv" ""
  ${If} $0 == "${CAR_PROGID}"
    DeleteRegValue SHCTX "Software\Classes\.viv" ""
  ${EndIf}
  DeleteRegValue SHCTX "Software\Classes\.viv\OpenWithProgids" "${CAR_PROGID}"
  DeleteRegValue SHCTX "Software\Classes\.zip\OpenWithProgids" "${PACKAGE_PROGID}"
  DeleteRegKey SHCTX "${UNINSTALL_KEY}"
  !insertmacro REMOVE_IF_MADE_KEY "Software\Classes\.viv\OpenWithProgids"
  !insertmacro REMOVE_IF_MADE_KEY "Software\Classes\.viv"
  !insertmacro REMOVE_IF_MADE_KEY "Software\Classes\.zip\OpenWithProgids"
  !insertmacro REMOVE_IF_MADE_KEY "Software\Classes\.zip"
  !insertmacro REMOVE_IF_MADE_KEY "Software\Classes"
  !insertmacro REMOVE_IF_MADE_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall"

  ; This runs from a copy in TEMP, which NSIS has deleted at the next start of Windows: its
  ; folder first, while the copy is still in it, so the empty folder would stay. Asked for here,
  ; file then folder, both go.
  StrLen $1 "$TEMP\~nsu"
  StrCpy $0 "$EXEDIR" $1
  ${If} $0 == "$TEMP\~nsu"
    Delete /REBOOTOK "$EXEPATH"
    RMDir /REBOOTOK "$EXEDIR"
  ${EndIf}

  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd
