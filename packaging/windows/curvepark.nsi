; The Windows installer: the program's folder (STAGE) for the current user,
; with no administrator's rights, a Start menu entry with the icon and an
; uninstaller. makensis -DSTAGE=... -DOUTFILE=... -DVERSION=... curvepark.nsi
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user

!define NAME "曲线奇遇乐园"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\curvepark"

Name "${NAME}"
OutFile "${OUTFILE}"
Icon "${STAGE}\curvepark.ico"
UninstallIcon "${STAGE}\curvepark.ico"
InstallDir "$LOCALAPPDATA\Programs\curvepark"
InstallDirRegKey HKCU "Software\curvepark" "InstallDir"
ShowInstDetails show

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

Section "Install"
  SetShellVarContext current
  SetOutPath "$INSTDIR"
  File "${STAGE}\curvepark.exe"
  File "${STAGE}\SDL2.dll"
  File "${STAGE}\cclib"
  File "${STAGE}\curvepark.ico"
  File "${STAGE}\README.txt"
  File "${STAGE}\SDL2-LICENSE.txt"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortCut "$SMPROGRAMS\${NAME}.lnk" "$INSTDIR\curvepark.exe" "" "$INSTDIR\curvepark.ico"
  WriteRegStr HKCU "Software\curvepark" "InstallDir" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${NAME}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "Curve Park developers"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\curvepark.ico"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

; The pupils' records (in %APPDATA%\curvepark\records) stay.
Section "Uninstall"
  SetShellVarContext current
  Delete "$SMPROGRAMS\${NAME}.lnk"
  Delete "$INSTDIR\curvepark.exe"
  Delete "$INSTDIR\SDL2.dll"
  Delete "$INSTDIR\cclib"
  Delete "$INSTDIR\curvepark.ico"
  Delete "$INSTDIR\README.txt"
  Delete "$INSTDIR\SDL2-LICENSE.txt"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
  DeleteRegKey HKCU "Software\curvepark"
SectionEnd
