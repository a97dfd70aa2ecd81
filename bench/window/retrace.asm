; The reference emulator's probe for the window benchmark (nasm, a DOS .com program):
; mode 13h, then each frame waits for the start of the vertical retrace on port 3DAh and
; changes one pixel; a key ends it in text mode. retrace_probe.cpp is the same on our PC.
        org 100h
        mov ax, 13h
        int 10h
        mov ax, 0A000h
        mov es, ax
        mov di, 100 * 320 + 160
frame:  mov dx, 3DAh
.in_retrace:
        in al, dx
        test al, 8
        jnz .in_retrace
.before_retrace:
        in al, dx
        test al, 8
        jz .before_retrace
        inc byte [es:di]
        mov ah, 1               ; a key waiting?
        int 16h
        jz frame
        xor ah, ah
        int 16h
        mov ax, 3
        int 10h
        mov ax, 4C00h
        int 21h
