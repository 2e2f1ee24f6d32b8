/* The 16-bit reference's start: the generated program's main is renamed difftest_main and
 * called from here on a simulated ATmega2560 (int 16 bits, long 32, char signed, as on the
 * cartridge). What it prints and then its exit status and trace[] go out through USART0,
 * which simavr writes out line by line; a sleep with interrupts off ends the simulation. */
#include <avr/interrupt.h>
#include <avr/io.h>
#include <avr/sleep.h>
#include <stdio.h>

extern int trace[];
extern int nt;
int difftest_main(void);

static int uart_put(char c, FILE* stream) {
    (void)stream;
    loop_until_bit_is_set(UCSR0A, UDRE0);
    UDR0 = c;
    return 0;
}

static FILE uart = FDEV_SETUP_STREAM(uart_put, NULL, _FDEV_SETUP_WRITE);

int main(void) {
    int i, status;
    stdout = &uart;
    status = difftest_main();
    /* The new line first ends a line the program left open. */
    printf("\ndifftest exit %d\n", status);
    /* Short lines: simavr cuts a longer one where its buffer fills. */
    for (i = 0; i < nt; i++)
        printf(i % 16 == 15 || i == nt - 1 ? "%x\n" : "%x ", (unsigned)trace[i]);
    cli();
    sleep_enable();
    sleep_cpu();
    return status;
}
