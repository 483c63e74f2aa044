/* Stands for a DLL that someone placed beside the program; loading it must fail. */
__declspec(dllexport) int hushwell_planted(void) { return 1; }
