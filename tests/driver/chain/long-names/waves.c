/* The first name begins the second, so cutting both at 16 characters would merge two counters that
   must hold 3 and 4. */
int enemy_bullet_count;
int enemy_bullet_count_of_the_second_wave;

int set_the_counts_of_every_wave_of_enemies_in_this_level(int first, int second)
{
	enemy_bullet_count = first;
	enemy_bullet_count_of_the_second_wave = second;
	return 0;
}
