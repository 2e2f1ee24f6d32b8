/* Names longer than 16 characters, told apart after their 16th, through every step. */
extern int enemy_bullet_count;
extern int enemy_bullet_count_of_the_second_wave;
int set_the_counts_of_every_wave_of_enemies_in_this_level(int first, int second);

/* 63 characters each: the last one tells them apart. */
int a_name_of_exactly_sixty_three_characters_that_differs_at_last_1 = 1;
int a_name_of_exactly_sixty_three_characters_that_differs_at_last_2 = 2;

int main(void)
{
	set_the_counts_of_every_wave_of_enemies_in_this_level(3, 4);
	return enemy_bullet_count * 10 + enemy_bullet_count_of_the_second_wave +
	       a_name_of_exactly_sixty_three_characters_that_differs_at_last_1 +
	       a_name_of_exactly_sixty_three_characters_that_differs_at_last_2 * 2;
}
