/* Holds the single word main, with no function body behind it. */
main
