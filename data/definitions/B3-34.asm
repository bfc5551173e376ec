; Assembler of the B3-34 family (B3-34, MK-61, MK-52, MK-54, MK-56): the program editor
; turns a typed mnemonic into a program step with the class named here.
[COMMON]
CLASS=TAssemblerB334
