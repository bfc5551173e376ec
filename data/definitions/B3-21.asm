; Assembler of the B3-21: the program editor and the listing importer turn a typed
; mnemonic into a program step with the class named here.
[COMMON]
CLASS=TAssemblerB321
